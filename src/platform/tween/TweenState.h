#pragma once

#include <vector>

#include "platform/tween/Tween.h"

namespace narvelle {

/// What a `Tween` refers to: either one changing value or a sequence of parts.
struct TweenState {
    /// Takes how far along its way the tween is, from 0 to 1.
    using Apply = std::function<void(float)>;

    struct Part {
        double At;
        std::shared_ptr<TweenState> State;
    };

    Lifetime Life;  ///< reset to kill it
    /// Reads the value to start from, which happens only once the delay is over.
    std::function<Apply()> Begin;
    std::vector<Part> Parts;
    Action OnComplete;
    Ease Easing = Ease::OutQuad;
    double Duration = 0;
    double Delay = 0;
    double LastAppendedAt = 0;
    int Loops = 1;
    bool Yoyo = false;
    bool IsPart = false;
    double Elapsed = 0;

    bool IsActive() const { return !_finished && !Life.expired(); }
    /// With delay and loops; an endless tween counts one loop.
    double Length() const { return Delay + Duration * std::max(Loops, 1); }
    /// Moves forward to that time since the start.
    void Seek(double time);

private:
    void Play(double timeInLoop);
    void Rewind();

    Apply _apply;
    int _loop = 0;
    bool _finished = false;
};

}  // namespace narvelle
