#include "core/Invoker.h"

#include <map>
#include <optional>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/reflect/TypeInfo.h"

namespace narvelle {
namespace {

std::map<std::string_view, Value (*)()>& Roots() {
    static std::map<std::string_view, Value (*)()> roots;
    return roots;
}

struct Segment {
    std::string_view Name;
    std::string_view ArgumentText;
    std::optional<std::vector<std::string>> Arguments;  ///< none without parentheses
};

Segment ParseSegment(std::string_view text) {
    text = Strings::Trim(text);
    const std::size_t open = text.find('(');
    if (open == 0 || open == std::string_view::npos || !text.ends_with(')')) return {text, "", std::nullopt};

    Segment segment{text.substr(0, open), text.substr(open + 1, text.size() - open - 2), std::vector<std::string>()};
    if (Strings::Trim(segment.ArgumentText).empty()) return segment;
    for (const std::string& argument : Strings::Split(segment.ArgumentText, ",")) {
        segment.Arguments->emplace_back(Strings::Trim(argument));
    }
    return segment;
}

/// Nothing when the target has no such member.
std::optional<Value> Evaluate(const Segment& segment, const Value& target) {
    if (std::holds_alternative<std::monostate>(target)) {
        if (const auto root = Roots().find(segment.Name); root != Roots().end()) return root->second();
    } else if (const auto* object = std::get_if<ObjectValue>(&target)) {
        if (const auto found = FindMember(*object, segment.Name); found && found.Member->Get) {
            return found.Member->Get(found.Self);
        }
        if (!segment.Arguments) return std::nullopt;
        if (const auto found = FindMethod(*object, segment.Name, segment.Arguments->size())) {
            return found.Member->Invoke(found.Self, *segment.Arguments);
        }
    } else if (const auto* list = std::get_if<ListValue>(&target)) {
        if (segment.Name == "Count" || segment.Name == "Length") return static_cast<std::int64_t>(list->Count);
    } else if (const auto* text = std::get_if<std::string>(&target)) {
        if (segment.Name == "Length") return static_cast<std::int64_t>(Strings::Length(*text));
    }
    return std::nullopt;
}

std::string TypeNameOf(const Value& target) {
    if (const auto* object = std::get_if<ObjectValue>(&target)) return TypeName(*object->Type);
    constexpr const char* kNames[] = {"G", "Boolean", "Integer", "Number", "String", "Enum", "List"};
    return kNames[target.index()];
}

}  // namespace

Value Invoker::Invoke(std::string_view expression) {
    Value parent;
    return Invoke(expression, parent);
}

Value Invoker::Invoke(std::string_view expression, Value& parent) {
    Value target;
    for (const std::string& segment : Strings::Split(expression, ".")) {
        parent = target;
        target = processExpression(segment, parent);
        if (std::holds_alternative<std::monostate>(target)) break;
    }
    return target;
}

bool Invoker::AddRoot(std::string_view name, Value (*get)()) { return Roots().emplace(name, get).second; }

Value Invoker::processExpression(std::string_view text, const Value& target) {
    const Segment segment = ParseSegment(text);
    try {
        if (auto value = Evaluate(segment, target)) return *std::move(value);
        Log::Error("No method '{}({})' found in object '{}'", segment.Name, segment.ArgumentText, TypeNameOf(target));
    } catch (const std::exception& error) {
        Log::Error("Expression '{}' failed in object '{}' : {}", text, TypeNameOf(target), error.what());
    }
    return {};
}

}  // namespace narvelle
