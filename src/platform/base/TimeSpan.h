/*
 * Wraps a signed 64-bit tick count that the constructor clamps to a symmetric range; operators and
 * factories build their results through that constructor. The whole-unit getters split the count
 * into parts, while the Total ones express all of it in one unit.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace narvelle {

/// A length of time in ticks of 100 nanoseconds. Arithmetic stops at the limits instead of overflowing.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks)
        : _ticks(ticks > kLimit ? kLimit : (ticks < -kLimit ? -kLimit : ticks)) {}
    /// These round to whole milliseconds.
    static TimeSpan FromSeconds(double seconds);
    // Each factory hands on to the next smaller unit, so the rounding happens only in FromSeconds:
    // 1.5 days become 36 hours, 2160 minutes and 129600 seconds.
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    // Division and remainder truncate toward zero, so the parts of a negative span are negative
    // too: -90 seconds gives -1 minute and -30 seconds.
    int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(_ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(_ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / kTicksPerMillisecond; }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    TimeSpan operator-() const { return TimeSpan(-_ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    // Half the range, so that the sum or difference of two limited counts still fits in 64 bits
    // before the constructor limits it again. In days it is about 5.3 million, which fits the int
    // of Days.
    static constexpr std::int64_t kLimit = INT64_MAX / 2;
    std::int64_t _ticks = 0;
};

}  // namespace narvelle
