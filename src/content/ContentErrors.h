#pragma once

#include <optional>
#include <string_view>

#include "platform/base/DateTime.h"

// A faulty row of the game database is logged, whatever the debug flag, and the rest of the content loads.
namespace narvelle {

void ReportBadRow(std::string_view table, int rowId, std::string_view problem);
void ReportBadReference(std::string_view table, int rowId, std::string_view field, int value);
/// Reports a text that is no date.
std::optional<DateTime> ReadRowDate(std::string_view table, int rowId, std::string_view text);

}  // namespace narvelle
