/*
 * Keeps two pages that trade roles. Slide fills the hidden page, moves both sideways and swaps the
 * handles at the end, so that _displayed again names the page in the centre. Render answers the
 * manager's displayed event and fills the details around the page: timer, maintenance mark and
 * action button.
 */
#include "ui/news/NewsContainer.h"

#include "core/CDebug.h"
#include "core/Invoker.h"
#include "platform/base/Strings.h"
#include "platform/reflect/Reflect.h"
#include "platform/reflect/ValueText.h"
#include "platform/tween/Tweens.h"
#include "ui/framework/Localize.h"
#include "ui/news/NewsManager.h"
#include "ui/news/NewsText.h"

namespace narvelle {

void NewsContainer::OnCreate() {
    rightPos = _hidden->Object()->LocalPosition();
    centerPos = _displayed->Object()->LocalPosition();
    // The left place mirrors the right one about the centre: with the centre at 0 and the right at
    // 800, it is -800. This relies on both pages still being where the scene put them.
    leftPos = {centerPos.X - (rightPos.X - centerPos.X), centerPos.Y};
    _buttonAction->OnClick.Subscribe(this, &NewsContainer::OnClickAction);
    G::News()->OnNewsDisplayed.Subscribe(this, [this](const News* news, int) { Render(news); });
}

void NewsContainer::ResetPages(bool shown) {
    _slide.Kill();
    // The places are set outright, since a killed slide may have left the pages anywhere on their
    // way.
    _displayed->Object()->SetLocalPosition(centerPos);
    _hidden->Object()->SetLocalPosition(rightPos);
    for (NewsItem* page : {_displayed, _hidden}) {
        page->Clear();
        page->SetActive(shown);
        page->SetActiveComponents(page == _displayed);
    }
    _newsDetailGO->SetActive(false);
}

void NewsContainer::Render(const News* news) {
    // Comes before the early return, so that an old countdown doesn't keep writing to the label
    // when no news follows or the new one has no timer.
    _countdown.Stop();
    if (!news) return _displayed->Clear();
    // Has no effect on a page that Slide has already filled, because NewsItem renders once per
    // clearing; it fills a page that ResetPages left empty.
    _displayed->Render(news);

    const bool isMaintenance = news->Type() == NewsType::Maintenance;
    _maintenanceGO->SetActive(isMaintenance);
    _textTimerInfo->SetText(
        Localize(isMaintenance ? "NewsItem_TimerInfo_GoingForMaintenance" : "NewsItem_TimerInfo_NonMaintenance"));
    _newsDetailGO->SetActive(true);

    const auto [caption, expression] = NewsText::ReadCaption(news->Action());
    _textAction->SetText(caption);
    _actionExpression = expression;
    // A caption of nothing but blanks counts as none and hides the label's parent.
    _textAction->Object()->Parent()->SetActive(!Strings::Trim(caption).empty());

    _textTimer->Object()->Parent()->SetActive(news->ShowTimer());
    if (news->ShowTimer()) _countdown = StartRoutine(NewsText::Countdown(_textTimer, news));
}

void NewsContainer::Slide(const News* news, Vec2 enterFrom, Vec2 leaveTo, Action onFinish) {
    _slide.Kill();
    // The details still describe the old news, so they stay hidden until the slide completes.
    _newsDetailGO->SetActive(false);
    _displayed->SetActiveComponents(false);
    // NewsItem ignores Render while it is filled, so the page must be emptied first.
    _hidden->Clear();
    _hidden->Render(news);
    _hidden->Object()->SetLocalPosition(enterFrom);
    _slide = Tweens::Sequence(this)
                 .Append(Tweens::LocalMoveX(_hidden, centerPos.X, _animationDuration))
                 .Join(Tweens::LocalMoveX(_displayed, leaveTo.X, _animationDuration))
                 .OnComplete([this, onFinish = std::move(onFinish)] {
                     _newsDetailGO->SetActive(true);
                     _hidden->SetActiveComponents(true);
                     _displayed->Clear();
                     // Follows the clearing, which is meant for the old page, and precedes
                     // onFinish, so that a Render made from there reaches the new page.
                     std::swap(_displayed, _hidden);
                     if (onFinish) onFinish();
                 });
}

void NewsContainer::OnClickAction() {
    CDebug::LogError("ACTION : {}", _actionExpression);
    if (_actionExpression.empty()) return CDebug::LogError("No action to be invoked !!!");
    // A copy, since the action may turn the page.
    const Value result = Invoker::Invoke(std::string(_actionExpression));
    CDebug::LogError("RESULT : {}", ValueText(result));
}

REFLECT(NewsContainer) {
    FIELDS(_displayed, _hidden, _animationDuration, _buttonAction, _newsDetailGO, _maintenanceGO);
    FIELDS(_textAction, _textTimer, _textTimerInfo);
}

}  // namespace narvelle
