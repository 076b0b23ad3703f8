#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace narvelle::pack {

enum class FieldKind { Bool, Int, Long, Number, Text, Enumeration };

struct FieldSchema {
    std::string_view Name;
    FieldKind Kind;
    std::vector<std::pair<std::string_view, std::int64_t>> Enumerators;
};

struct TableSchema {
    std::string_view Name;
    /// One record in place of a list of rows.
    bool IsSingle;
    std::vector<FieldSchema> Fields;
};

/// The tables of the game database, as the game's own records describe them.
const std::vector<TableSchema>& Schema();

}  // namespace narvelle::pack
