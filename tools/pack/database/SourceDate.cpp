/*
 * Reads a date in two steps: ParseDay resolves the day, relative or not, and the result is joined
 * with the time and parsed again by the game's pattern.
 */
#include "pack/database/SourceDate.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace narvelle::pack {
namespace {

std::optional<DateTime> ParseDay(std::string_view text, DateTime today) {
    constexpr std::string_view kToday = "today";
    if (!text.starts_with(kToday)) return DateTime::ParseExact(text, "yyyyMMdd");
    text.remove_prefix(kToday.size());
    if (text.empty()) return today;

    const auto days = Parse<unsigned short>(text.substr(1));
    if (!days || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    // The unsigned short is promoted to int before the minus, so "today-7" really adds -7.
    return today.AddDays(text[0] == '+' ? *days : -*days);
}

}  // namespace

std::optional<DateTime> ParseSourceDate(std::string_view text, DateTime today) {
    const auto [dayText, time] = Strings::Cut(text, " ");
    const auto day = ParseDay(dayText, today);
    if (!day) return std::nullopt;

    const std::string stamp = Format("{} {}", day->ToString("yyyyMMdd"), time);
    const auto withSeconds = DateTime::ParseExact(stamp, kDatePattern);
    // "18:00" fails the first parse, then passes as "18:00:00".
    return withSeconds ? withSeconds : DateTime::ParseExact(stamp + ":00", kDatePattern);
}

}  // namespace narvelle::pack
