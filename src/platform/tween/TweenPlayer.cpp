/*
 * Holds the running tweens and moves them on by the same stretch of game time. A started tween
 * waits in the list until the next advance, and leaves it once it is finished, killed or taken
 * over by a sequence. Removal waits until the loop is over, so that indexes stay true while
 * callbacks run.
 */
#include "platform/tween/TweenPlayer.h"

#include "platform/base/Log.h"

namespace narvelle {

Tween TweenPlayer::Start(const Owner* owner, float seconds, std::function<TweenState::Apply()> begin) {
    if (!owner) throw std::logic_error("A tween was started without a target");
    const auto state = _tweens.emplace_back(std::make_shared<TweenState>());
    state->Life = owner->Life();
    // A negative time counts as none. `begin` may be null, as it is for a sequence, and isn't
    // called yet.
    state->Duration = seconds > 0 ? seconds : 0;
    state->Begin = std::move(begin);
    return Tween(state);
}

void TweenPlayer::KillAllOf(const Owner* owner) {
    if (!owner) return;
    const auto life = owner->Life().lock();
    for (const auto& tween : _tweens) {
        if (tween->Life.lock() == life) tween->Life.reset();
    }
}

void TweenPlayer::Advance(double seconds) {
    // By index, because a callback may start further tweens.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        // The reference outlasts a growing list, because the list holds pointers. Tweens added
        // meanwhile lie beyond `count` and wait for the next advance.
        TweenState& tween = *_tweens[i];
        if (!tween.IsPart && !RunLogged([&] { tween.Seek(tween.Elapsed += seconds); })) tween.Life.reset();
    }
    // Parts live on in their sequence, which moves them itself.
    std::erase_if(_tweens, [](const auto& tween) { return tween->IsPart || !tween->IsActive(); });
    _moving = std::ranges::any_of(_tweens, [](const auto& tween) { return tween->Loops != Tween::kForever; });
}

}  // namespace narvelle
