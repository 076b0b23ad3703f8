/*
 * Converts between seconds, time spans, dates and the texts shown for them. The span formatters
 * share ClockText, which pads each part to two digits, and SecondToString and one TimeToHour
 * overload only convert their argument and pass it on. The arithmetic rests on the three
 * constants, each built from the one before.
 */
#include <cmath>

#include "core/GameUtil.h"
#include "core/Util.h"
#include "core/time/ODateTime.h"

namespace narvelle {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

std::string ClockText(int hours, int minutes, int seconds, bool letters) {
    return Format(letters ? "{:d2}h{:d2}m{:d2}s" : "{:d2}:{:d2}:{:d2}", hours, minutes, seconds);
}

}  // namespace

std::string GameUtil::TimeToHour(double seconds, int fractionDigit) {
    return DoubleToString(seconds / kHour, fractionDigit, true);
}

std::string GameUtil::TimeToHour(TimeSpan time, int fractionDigit) {
    return TimeToHour(time.TotalSeconds(), fractionDigit);
}

// Minutes are not carried into hours, so 3725 seconds gives 62:05.
std::string GameUtil::DoubleToTime(double timer) {
    return Format("{:d2}:{:d2}", ToInt64(std::floor(timer / kMinute)), ToInt(std::floor(std::fmod(timer, kMinute))));
}

std::string Util::GetTimerStampMMSS(int value) { return Format("{:d2}:{:d2}", value / kMinute, value % kMinute); }

std::string GameUtil::TimeSpanToString(TimeSpan timeSpan, bool UseAlphabetAnnotation) {
    // From one day up the smaller parts are left out: 1 day and 5 hours reads "1 day".
    if (const int days = timeSpan.Days(); days > 0) return Format(days == 1 ? "{} day" : "{} days", days);
    return ClockText(timeSpan.Hours(), timeSpan.Minutes(), timeSpan.Seconds(), UseAlphabetAnnotation);
}

std::string GameUtil::SecondToString(double second, bool UseAlphabetAnnotation) {
    // The fraction is dropped first, so 59.9 seconds reads as 59.
    return TimeSpanToString(TimeSpan::FromSeconds(std::trunc(second)), UseAlphabetAnnotation);
}

std::string GameUtil::TimeSpanToShortString(TimeSpan timeSpan, bool UseAlphabetAnnotation) {
    // Days are folded into the hours here, unlike in TimeSpanToString: 1 day and 2 hours gives 26
    // hours.
    const int hours = timeSpan.Days() * 24 + timeSpan.Hours();
    if (hours > 0) return ClockText(hours, timeSpan.Minutes(), timeSpan.Seconds(), UseAlphabetAnnotation);
    // Only the lettered form drops empty minutes: 9 seconds reads "09s" with letters and "00:09"
    // without.
    if (UseAlphabetAnnotation && timeSpan.Minutes() <= 0) return Format("{:d2}s", timeSpan.Seconds());
    return Format(UseAlphabetAnnotation ? "{:d2}m{:d2}s" : "{:d2}:{:d2}", timeSpan.Minutes(), timeSpan.Seconds());
}

std::string Util::ToDateString(std::int64_t time, bool isLongFormat) {
    // time counts milliseconds from the epoch; dividing as double keeps the part below a second.
    const DateTime date = ODateTime::Epoch().AddSeconds(static_cast<double>(time) / 1000);
    return date.ToString(isLongFormat ? "dd/MM/yyyy HH:mm:ss" : "dd/MM/yyyy");
}

double GameUtil::ConvertTimeToSecond(int day, int hour, int minute, int second) {
    // Each product is a double because days * 86400 would overflow an int from 24856 days on.
    return double{kDay} * day + double{kHour} * hour + double{kMinute} * minute + second;
}

// Returns days, hours, minutes and seconds: 93784 leaves a rest of 7384 after one day and gives 1,
// 2, 3, 4.
std::array<int, 4> GameUtil::ConvertSecondToTime(double seconds) {
    const int rest = static_cast<int>(ToInt64(seconds) % kDay);
    return {ToInt(std::floor(seconds / kDay)), rest / kHour, rest % kHour / kMinute, rest % kMinute};
}

int GameUtil::CalcAge(DateTime birthDate, DateTime now) {
    // Pairs compare the month first and the day second. Someone born on 29 February has not yet
    // had the birthday on 28 February, and has on 1 March.
    const bool beforeBirthday = std::pair(now.Month(), now.Day()) < std::pair(birthDate.Month(), birthDate.Day());
    return now.Year() - birthDate.Year() - (beforeBirthday ? 1 : 0);
}

int GameUtil::CalcAge(DateTime birthDate) { return CalcAge(birthDate, ODateTime::Now()); }

}  // namespace narvelle
