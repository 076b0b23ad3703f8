/*
 * Keeps game time and real time side by side: Advance computes a frame's values once, and the
 * static getters read them from the Time that is registered as a service. A new scale therefore
 * counts from the next Advance.
 */
#include "platform/base/Time.h"

#include <algorithm>

#include "platform/base/Context.h"

namespace narvelle {

float Time::Delta() { return static_cast<float>(Service<Time>()._delta); }
float Time::RealDelta() { return static_cast<float>(Service<Time>()._realDelta); }
double Time::Now() { return Service<Time>()._now; }
double Time::RealNow() { return Service<Time>()._realNow; }
std::int64_t Time::FrameCount() { return Service<Time>()._frameCount; }
float Time::Scale() { return Service<Time>()._scale; }
void Time::SetScale(float scale) { Service<Time>()._scale = std::max(scale, 0.0f); }

double Time::Advance(double realSeconds) {
    // After a stall the game slows down rather than jumps.
    constexpr double kLongestFrame = 1.0 / 3;
    _realDelta = realSeconds;
    // The limit comes before the scale: a stall of 2 seconds at scale 0.5 covers a sixth of a
    // second.
    _delta = std::min(realSeconds, kLongestFrame) * _scale;
    _realNow += _realDelta;
    _now += _delta;
    ++_frameCount;
    return _delta;
}

}  // namespace narvelle
