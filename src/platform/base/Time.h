#pragma once

#include <cstdint>

namespace narvelle {

/// The frame loop's time, in seconds. Game time follows the time scale; real time does not.
class Time {
public:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr double kFixedStep = 0.02;
    /// Sums of frame times are not exact; a wait this close to its end is over.
    static constexpr double kTolerance = 1e-6;

    /// The game time that the current frame covers.
    static float Delta();
    static float RealDelta();
    /// Game time since the start.
    static double Now();
    static double RealNow();
    static std::int64_t FrameCount();
    static float Scale();
    static void SetScale(float scale);

    /// Begins a frame that many real seconds after the last, and returns the game time that it covers.
    double Advance(double realSeconds);

private:
    double _delta = 0;
    double _realDelta = 0;
    double _now = 0;
    double _realNow = 0;
    std::int64_t _frameCount = 0;
    float _scale = 1;
};

}  // namespace narvelle
