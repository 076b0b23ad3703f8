/*
 * Works out what a tween shows at a given time, for a single value and for a sequence alike.
 * `Seek` takes off the delay, finishes the loops that have gone by and plays the current one,
 * while `Play` sets the value and passes the time down to the parts.
 */
#include "platform/tween/TweenState.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"

namespace narvelle {

void TweenState::Seek(double time) {
    time += Time::kTolerance - Delay;
    if (!IsActive() || time < 0) return;
    // Taken out so that it runs once. Later loops then start from the same value as the first.
    if (Begin) _apply = std::exchange(Begin, nullptr)();

    // Loops that were passed are played to their end, so that no part is skipped. With a duration
    // of 2, three loops and a time of 5, two loops are finished and the third is played at 1.
    while (time >= Duration * (_loop + 1)) {
        Play(Duration);
        if (!IsActive()) return;
        // An endless tween never matches its count of -1. Without a duration the time would never
        // be used up, so such a tween ends here.
        if (++_loop == Loops || Duration <= 0) {
            _finished = true;
            // A copy, because the callback may replace itself.
            if (const Action callback = OnComplete) RunLogged(callback);
            return;
        }
        for (const Part& part : Parts) part.State->Rewind();
    }
    Play(time - Duration * _loop);
}

void TweenState::Play(double timeInLoop) {
    if (_apply) {
        const float fraction = Duration > 0 ? static_cast<float>(timeInLoop / Duration) : 1;
        _apply(Eased(Easing, Yoyo && _loop % 2 == 1 ? 1 - fraction : fraction));
    }
    // A part whose turn has not come gets a negative time and ignores it. A callback may kill the
    // sequence midway, which stops the rest.
    for (std::size_t i = 0; i < Parts.size() && IsActive(); ++i) Parts[i].State->Seek(timeInLoop - Parts[i].At);
}

void TweenState::Rewind() {
    _loop = 0;
    _finished = false;
    for (const Part& part : Parts) part.State->Rewind();
}

}  // namespace narvelle
