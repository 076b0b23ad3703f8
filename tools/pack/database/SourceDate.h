#pragma once

#include <optional>
#include <string_view>

#include "platform/base/DateTime.h"

namespace narvelle::pack {

/// The form in which the game reads dates.
inline constexpr std::string_view kDatePattern = "yyyyMMdd HH:mm:ss";

/// Reads a day ("20300131", "today", "today+3", "today-7"), a blank, and a time ("18:00" or "18:00:30").
std::optional<DateTime> ParseSourceDate(std::string_view text, DateTime today);

}  // namespace narvelle::pack
