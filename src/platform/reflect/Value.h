#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

namespace narvelle {

/// An object whose type is only known at run time.
struct ObjectValue {
    void* Address;
    const std::type_info* Type;
};

struct EnumValue {
    std::int64_t Number;
    std::string Name;
};

/// Of a list only the length can be asked.
struct ListValue {
    std::size_t Count;
};

/// What a member that was looked up by name yields. The first alternative is "none".
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, EnumValue, ListValue, ObjectValue>;

}  // namespace narvelle
