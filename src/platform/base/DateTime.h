#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/TimeSpan.h"

namespace narvelle {

/// A date and time without a zone, in ticks since 0001-01-01. Arithmetic stops at the years 1 and 9999.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The device's local time.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return DateTime(INT64_MAX); }

    /// Reads a text of exactly this pattern, whose fields are yyyy, MM, dd, HH, mm, ss and fff.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

    std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// Midnight of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

}  // namespace narvelle
