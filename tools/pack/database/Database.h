#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pack/database/Row.h"
#include "platform/base/DateTime.h"
#include "platform/base/Files.h"

namespace narvelle::pack {

/// The game database, read from one file for each table and checked field by field against the schema.
class Database {
public:
    Database(const Path& folder, DateTime today);

    const std::vector<Row>& Rows(std::string_view table) const;
    /// The first row with that Id.
    const Row* Find(std::string_view table, std::int64_t id) const;
    /// The first row that holds that text in the field.
    const Row* Find(std::string_view table, std::string_view field, std::string_view text) const;
    void Append(const std::string& table, Row row);

    /// The number behind a name of an enumeration field.
    static std::optional<std::int64_t> EnumeratorValue(std::string_view table, std::string_view field,
                                                       std::string_view name);

    std::string ToJson() const;

private:
    std::map<std::string, std::vector<Row>, std::less<>> _tables;
};

}  // namespace narvelle::pack
