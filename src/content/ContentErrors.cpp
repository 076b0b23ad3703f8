/*
 * Puts complaints about table rows into words. The reference and date checks build their own text
 * and hand it to `ReportBadRow`, so they end as one error line with table and row id; a text that
 * doesn't parse gives an empty date.
 */
#include "content/ContentErrors.h"

#include "content/records/Record.h"
#include "platform/base/Log.h"

namespace narvelle {

void ReportBadRow(std::string_view table, int rowId, std::string_view problem) {
    Log::Error("{} row {}: {}", table, rowId, problem);
}

void ReportBadReference(std::string_view table, int rowId, std::string_view field, int value) {
    ReportBadRow(table, rowId, Format("{} {} names no row", field, value));
}

std::optional<DateTime> ReadRowDate(std::string_view table, int rowId, std::string_view text) {
    const auto date = DateTime::ParseExact(text, kContentTimePattern);
    if (!date) ReportBadRow(table, rowId, Format("'{}' is no date of the form {}", text, kContentTimePattern));
    return date;
}

}  // namespace narvelle
