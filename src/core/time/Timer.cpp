/*
 * Works out a timer's state and remaining times from the game clock at each call, so a shift of
 * that clock moves running timers too.
 */
#include "core/time/Timer.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

Timer::Timer(DateTime start, DateTime finish) {
    // A span of 90.4 seconds becomes 90, and Start sets the finish from that instead of from
    // `finish`.
    if (start < finish) Start(start, RoundHalfEven((finish - start).TotalSeconds()));
}

void Timer::Start(DateTime start, double duration) {
    _startTime = start;
    _duration = duration;
    _finishTime = start.AddSeconds(duration);
}

TimerState Timer::State() const {
    if (_startTime == ODateTime::Epoch()) return TimerState::None;
    const DateTime now = ODateTime::Now();
    // The start itself already counts as Started, and the finish itself as Finished.
    if (now < _startTime) return TimerState::Delayed;
    return now < _finishTime ? TimerState::Started : TimerState::Finished;
}

std::string Timer::ToString() const {
    return Format(
        "{Duration : {}, StartTime : '{}', FinishTime : '{}', Delay : {}, TimeElapsed : {}, TimeRemaining : {}, "
        "State : {}}",
        _duration, _startTime.ToString("HH:mm:ss"), _finishTime.ToString("HH:mm:ss"), Delay().TotalSeconds(),
        TimeElapsed().TotalSeconds(), TimeRemaining().TotalSeconds(), State());
}

TimeSpan Timer::Until(DateTime time) const {
    return State() == TimerState::None ? TimeSpan() : time - ODateTime::Now();
}

REFLECT(Timer) { PROPERTIES(Duration, State); }

}  // namespace narvelle
