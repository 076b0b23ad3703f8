#pragma once

#include "core/time/ODateTime.h"
#include "platform/base/Enum.h"

namespace narvelle {

enum class TimerState { None, Delayed, Started, Finished };
BOOST_DESCRIBE_ENUM(TimerState, None, Delayed, Started, Finished)

/// A countdown on the game clock. Nothing is raised when it ends: its owner asks.
class Timer {
public:
    Timer() = default;
    /// Runs for a whole number of seconds; stays unset unless `start` is before `finish`.
    Timer(DateTime start, DateTime finish);

    /// Each setter changes only its own value.
    double Duration() const { return _duration; }
    void SetDuration(double seconds) { _duration = seconds; }
    DateTime StartTime() const { return _startTime; }
    void SetStartTime(DateTime time) { _startTime = time; }
    DateTime FinishTime() const { return _finishTime; }
    void SetFinishTime(DateTime time) { _finishTime = time; }

    void Start(DateTime start, double duration);
    void Start(double duration) { Start(ODateTime::Now(), duration); }
    /// Moves the finish and leaves `Duration` as it is.
    void AddDuration(double seconds) { _finishTime = _finishTime.AddSeconds(seconds); }
    void Reset() { _startTime = ODateTime::Epoch(); }

    TimerState State() const;
    /// These three are zero while the timer is unset, and may be negative otherwise.
    TimeSpan Delay() const { return Until(_startTime); }
    TimeSpan TimeElapsed() const { return -Until(_startTime); }
    TimeSpan TimeRemaining() const { return Until(_finishTime); }

    std::string ToString() const;

private:
    TimeSpan Until(DateTime time) const;

    double _duration = 0;
    DateTime _startTime = ODateTime::Epoch();
    DateTime _finishTime;
};

}  // namespace narvelle
