/*
 * Converts between ticks and calendar fields, and reads and writes dates by pattern. Every result
 * passes through the constructor from ticks, which keeps it in range. The current time comes from
 * the context's clock, or the device's if there is none.
 */
#include "platform/base/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "platform/base/Clock.h"
#include "platform/base/Context.h"
#include "platform/base/Format.h"

namespace narvelle {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// One tick before the year 10000.
constexpr std::int64_t kLastTick =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count() * TimeSpan::kTicksPerDay - 1;
// `ParseExact` and `ToString` index their values by this order, so all three must change together.
// Letter case tells months from minutes.
constexpr std::array<std::string_view, 7> kFields = {"yyyy", "MM", "dd", "HH", "mm", "ss", "fff"};

chrono::year_month_day CalendarDay(int year, int month, int day) { return chrono::year(year) / month / day; }

chrono::year_month_day CalendarDay(std::int64_t ticks) {
    // The division drops the time of day.
    return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

/// The index in kFields of the field that the pattern begins with.
std::optional<std::size_t> LeadingField(std::string_view pattern) {
    for (std::size_t field = 0; field < kFields.size(); ++field) {
        if (pattern.starts_with(kFields[field])) return field;
    }
    return std::nullopt;
}

const Clock& CurrentClock() {
    static const SystemClock systemClock;
    // `Find` rather than `Get`, which would throw when no clock is provided.
    const Clock* provided = Context::Exists() ? Context::Current().Find<Clock>() : nullptr;
    return provided ? *provided : systemClock;
}

}  // namespace

// Clamping makes a day before `MinValue` still `MinValue`.
DateTime::DateTime(std::int64_t ticks) : _ticks(std::clamp<std::int64_t>(ticks, 0, kLastTick)) {}

// Parts are not checked but carry over: 31 April becomes 1 May, and hour 25 is 01:00 on the next
// day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime((chrono::sys_days(CalendarDay(year, month, day)) - kFirstDay).count() * TimeSpan::kTicksPerDay +
               ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond) {}

DateTime DateTime::Now() { return CurrentClock().LocalNow(); }
DateTime DateTime::UtcNow() { return CurrentClock().UtcNow(); }

int DateTime::Year() const { return static_cast<int>(CalendarDay(_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day())); }

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    // Each field is as wide as its name, so one position serves both text and pattern.
    if (text.size() != pattern.size()) return std::nullopt;
    // Fields missing from the pattern keep these values: "07:30" read as "HH:mm" gives 0001-01-01
    // 07:30.
    std::array<int, kFields.size()> values = {1, 1, 1};
    for (std::size_t at = 0; at < pattern.size();) {
        if (const auto field = LeadingField(pattern.substr(at))) {
            const std::string_view digits = text.substr(at, kFields[*field].size());
            // Signs and spaces are refused here, so `Parse` only gets one to four digits.
            if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
            values[*field] = *Parse<int>(digits);
            at += digits.size();
        } else if (text[at] == pattern[at]) {
            ++at;
        } else {
            return std::nullopt;
        }
    }
    const auto [year, month, day, hour, minute, second, millisecond] = values;
    // The calendar accepts a year 0, hence the separate test; `ok` refuses days such as 30
    // February.
    if (year < 1 || !CalendarDay(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second) + TimeSpan(millisecond * TimeSpan::kTicksPerMillisecond);
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::array values = {Year(), Month(), Day(), Hour(), Minute(), Second(), TimeOfDay().Milliseconds()};
    std::string text;
    // The length written so far is also the place in the pattern, as years end at 9999 and every
    // value fits its field. For "HH:mm", two digits written leave ":mm".
    while (text.size() < pattern.size()) {
        const std::string_view rest = pattern.substr(text.size());
        const auto field = LeadingField(rest);
        text += field ? FormatD(values[*field], static_cast<int>(kFields[*field].size())) : std::string(1, rest[0]);
    }
    return text;
}

}  // namespace narvelle
