#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "platform/base/JsonWriter.h"

namespace narvelle::pack {

using Value = std::variant<bool, std::int64_t, double, std::string>;

void WriteValue(JsonWriter& json, const Value& value);

/// One row of a table, with its enumerations and dates resolved. An absent field reads as the game would read it.
struct Row {
    std::string Where;
    std::map<std::string, Value, std::less<>> Fields;

    bool Flag(std::string_view field) const { return Get<bool>(field); }
    std::int64_t Integer(std::string_view field) const { return Get<std::int64_t>(field); }
    double Number(std::string_view field) const { return Get<double>(field); }
    std::string Text(std::string_view field) const { return Get<std::string>(field); }

private:
    template <class T>
    T Get(std::string_view field) const {
        const auto found = Fields.find(field);
        return found == Fields.end() ? T{} : std::get<T>(found->second);
    }
};

}  // namespace narvelle::pack
