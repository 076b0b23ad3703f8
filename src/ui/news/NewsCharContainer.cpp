/*
 * Follows the news manager's events: a displayed news slides its character in once the picture is
 * there, and a page turn in either direction slides it out.
 */
#include "ui/news/NewsCharContainer.h"

#include "core/CDebug.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"
#include "ui/news/NewsManager.h"

namespace narvelle {

void NewsCharContainer::OnCreate() {
    NewsManager* manager = G::News();
    manager->OnNewsDisplayed.Subscribe(this,
                                       [this](News* news, int) { _newsChar->Render(news, [this] { showChar(); }); });
    manager->OnNewsMoveNext.Subscribe(this, &NewsCharContainer::hideChar);
    manager->OnNewsMovePrevious.Subscribe(this, &NewsCharContainer::hideChar);
}

void NewsCharContainer::showChar() {
    CDebug::LogError("showChar");
    Slide(_hiddenPos, _shownPos);
}

void NewsCharContainer::hideChar() {
    CDebug::LogError("hideChar");
    Slide(_shownPos, _hiddenPos);
}

void NewsCharContainer::Slide(const SceneObject* from, const SceneObject* to) {
    // A slide still running would go on writing the position against the new one, so it has to end
    // first.
    Tweens::KillAll(_newsChar->Object());
    // Starts from the fixed end, not from where an interrupted slide had stopped.
    _newsChar->Object()->SetLocalPosition(from->LocalPosition());
    Tweens::LocalMove(_newsChar, to->LocalPosition(), _animationDuration);
}

REFLECT(NewsCharContainer) { FIELDS(_newsChar, _shownPos, _hiddenPos, _animationDuration); }

}  // namespace narvelle
