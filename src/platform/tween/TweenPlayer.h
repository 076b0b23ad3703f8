#pragma once

#include "platform/tween/TweenState.h"

namespace narvelle {

/// Owns and advances the running tweens, in the order in which they were started.
class TweenPlayer {
public:
    Tween Start(const Owner* owner, float seconds, std::function<TweenState::Apply()> begin);
    void KillAllOf(const Owner* owner);
    void Advance(double seconds);
    /// Whether a tween that comes to an end, delayed or playing, was running at the end of the last advance. Endless
    /// ones, such as a blinking hint, don't count.
    bool IsMoving() const { return _moving; }

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
    bool _moving = false;
};

}  // namespace narvelle
