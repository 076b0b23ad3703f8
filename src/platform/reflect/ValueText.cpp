/*
 * Turns a looked-up value into display text by visiting its variant.
 */
#include "platform/reflect/ValueText.h"

#include "platform/base/Format.h"

namespace narvelle {
namespace {

struct Writer {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(const EnumValue& value) const { return value.Name; }
    std::string operator()(const ListValue& list) const { return ToText(list.Count); }
    std::string operator()(const ObjectValue& object) const { return TypeName(*object.Type); }
    // Takes the alternatives without an overload of their own: bool, integer, double and string.
    // The exact non-template overloads win over it.
    std::string operator()(const auto& value) const { return ToText(value); }
};

}  // namespace

std::string ValueText(const Value& value) { return std::visit(Writer(), value); }

}  // namespace narvelle
