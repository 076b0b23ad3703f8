#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace narvelle {

/// Text that is not JSON, or a value of the wrong kind. The message says where.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Text that is not JSON at all. The message gives the byte; a reader that has the file can say line and column.
class JsonSyntaxError : public JsonError {
public:
    JsonSyntaxError(std::string problem, std::size_t offset);

    std::string Problem;
    std::size_t Offset;
};

/// A view of one value in a `JsonDocument`. Numbers, flags and texts read as one another where that loses nothing;
/// anything else throws a `JsonError`.
class JsonValue {
public:
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    std::string AsString() const;

    /// An array's elements.
    std::size_t ElementCount() const;
    JsonValue Element(std::size_t index) const;

    /// An object's members, in the order of the text.
    std::size_t MemberCount() const;
    std::string_view MemberName(std::size_t index) const;
    JsonValue Member(std::size_t index) const;
    /// The first member of that name; nothing when there is none or this is no object.
    std::optional<JsonValue> Find(std::string_view name) const;

private:
    friend class JsonDocument;
    explicit JsonValue(const void* node) : _node(node) {}

    const void* _node;
};

/// A parsed JSON text of any depth.
class JsonDocument {
public:
    /// Throws a `JsonError` for a malformed text.
    explicit JsonDocument(std::string_view text);
    JsonDocument(JsonDocument&&) noexcept;
    ~JsonDocument();

    JsonValue Root() const;

private:
    struct Tree;
    std::unique_ptr<Tree> _tree;
};

}  // namespace narvelle
