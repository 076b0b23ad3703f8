#pragma once

#include "platform/tween/TweenState.h"

namespace narvelle {

/// Owns and advances the running tweens, in the order in which they were started.
class TweenPlayer {
public:
    Tween Start(const Owner* owner, float seconds, std::function<TweenState::Apply()> begin);
    void KillAllOf(const Owner* owner);
    void Advance(double seconds);

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace narvelle
