/*
 * Reads JSON through rapidjson while keeping that library out of the header. The document parses
 * the text into a tree that it owns, and each value is just an untyped pointer to one node, which
 * `Node` casts back. Values and the names they return are therefore valid only as long as that
 * tree. The flag and number getters try the node's own type first, then its text, and end in a
 * `JsonError` when neither fits.
 */
#include "platform/base/JsonValue.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>

#include "platform/base/Format.h"

namespace narvelle {
namespace {

const rapidjson::Value& Node(const void* node) { return *static_cast<const rapidjson::Value*>(node); }

std::string_view TextOf(const rapidjson::Value& node) { return {node.GetString(), node.GetStringLength()}; }

// Callers pass nothing for a node of the wrong kind, so that case and a text that fails to parse
// end in the same error.
template <class T>
T Required(std::optional<T> value, const char* kind) {
    if (!value) throw JsonError(Format("expected {}", kind));
    return *value;
}

}  // namespace

bool JsonValue::IsNull() const { return Node(_node).IsNull(); }
bool JsonValue::IsBool() const { return Node(_node).IsBool(); }
bool JsonValue::IsNumber() const { return Node(_node).IsNumber(); }
bool JsonValue::IsString() const { return Node(_node).IsString(); }
bool JsonValue::IsArray() const { return Node(_node).IsArray(); }
bool JsonValue::IsObject() const { return Node(_node).IsObject(); }

bool JsonValue::AsBool() const {
    if (IsBool()) return Node(_node).GetBool();
    if (IsNumber()) return AsNumber() != 0;
    return Required(IsString() ? ParseBool(TextOf(Node(_node))) : std::nullopt, "true or false");
}

std::int64_t JsonValue::AsInteger() const {
    if (Node(_node).IsInt64()) return Node(_node).GetInt64();
    // Takes a number stored as a double when the round trip changes nothing: 3.0 gives 3, while
    // 2.5 equals no integer and throws.
    if (IsNumber() && static_cast<double>(ToInt64(AsNumber())) == AsNumber()) return ToInt64(AsNumber());
    return Required(IsString() ? ParseInteger(TextOf(Node(_node))) : std::nullopt, "a whole number");
}

double JsonValue::AsNumber() const {
    if (IsNumber() && std::isfinite(Node(_node).GetDouble())) return Node(_node).GetDouble();
    return Required(IsString() ? ParseNumber(TextOf(Node(_node))) : std::nullopt, "a number");
}

std::string JsonValue::AsString() const {
    if (IsString()) return std::string(TextOf(Node(_node)));
    if (IsBool()) return ToText(AsBool());
    // Integers go first because a double would round large ones: 9007199254740993 would come out
    // as 9007199254740992.
    if (Node(_node).IsInt64()) return ToText(AsInteger());
    if (IsNumber()) return ToText(AsNumber());
    throw JsonError("expected a text");
}

std::size_t JsonValue::ElementCount() const {
    if (!IsArray()) throw JsonError("expected a list");
    return Node(_node).Size();
}

// Unchecked: the node must be an array and `index` must be below `ElementCount()`.
JsonValue JsonValue::Element(std::size_t index) const { return JsonValue(Node(_node).Begin() + index); }

std::size_t JsonValue::MemberCount() const {
    if (!IsObject()) throw JsonError("expected an object");
    return Node(_node).MemberCount();
}

std::string_view JsonValue::MemberName(std::size_t index) const {
    return TextOf(Node(_node).MemberBegin()[index].name);
}

JsonValue JsonValue::Member(std::size_t index) const { return JsonValue(&Node(_node).MemberBegin()[index].value); }

std::optional<JsonValue> JsonValue::Find(std::string_view name) const {
    // `IsObject()` is tested first because `MemberCount()` throws for other kinds.
    for (std::size_t i = 0; IsObject() && i < MemberCount(); ++i) {
        if (MemberName(i) == name) return Member(i);
    }
    return std::nullopt;
}

// The base is built before the members, so `problem` is formatted before it is moved from.
JsonSyntaxError::JsonSyntaxError(std::string problem, std::size_t offset)
    : JsonError(Format("{} (at byte {})", problem, offset)), Problem(std::move(problem)), Offset(offset) {}

struct JsonDocument::Tree {
    rapidjson::Document Document;
};

JsonDocument::JsonDocument(std::string_view text) : _tree(std::make_unique<Tree>()) {
    if (text.empty()) throw JsonError("The document is empty.");
    // Iterative, so that no nesting can exhaust the stack.
    const auto& document = _tree->Document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag>(
        text.data(), text.size());
    if (document.HasParseError()) {
        throw JsonSyntaxError(rapidjson::GetParseError_En(document.GetParseError()), document.GetErrorOffset());
    }
}

JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

// `Node` casts back to a `Value`, so the pointer must become one before it loses its type.
JsonValue JsonDocument::Root() const { return JsonValue(static_cast<const rapidjson::Value*>(&_tree->Document)); }

}  // namespace narvelle
