/*
 * Maps C++ values to and from JSON by choosing a branch from the type at compile time. For a
 * described record, `FieldsOf` builds a table of names and function pointers, which `ReadFields`
 * and `WriteFields` walk; each entry leads through `FieldAccess` back to `Read` or `Write` for the
 * member's own type. Nested records, optionals and lists are handled by that recursion.
 * `ParseInto` and `ToString` are the entry points that start from or end in text.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/Format.h"
#include "platform/base/JsonValue.h"
#include "platform/base/JsonWriter.h"

/// Records to and from JSON. A record is described with BOOST_DESCRIBE_STRUCT: its fields are the keys, a base's first.
/// Enumerations are integers. Absent keys and nulls keep the defaults, and unknown keys are passed over. A type with
/// the methods `ReadJson(JsonValue)` and `WriteJson(JsonWriter&) const` takes care of itself.
namespace narvelle::Json {

// Declared ahead because the qualified calls in `FieldAccess` find only what is declared before
// them.
template <class T>
void Read(JsonValue json, T& value);
template <class T>
void Write(JsonWriter& writer, const T& value);

/// One key of a record.
struct Field {
    std::string_view Name;
    // The record is untyped so that fields of different types fit one table. It must point to the
    // very type for which `FieldsOf` made the table, since the access casts it back unchecked.
    void (*Read)(JsonValue json, void* record);
    void (*Write)(JsonWriter& writer, const void* record);
};

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T, auto Member>
struct FieldAccess {
    static void Read(JsonValue json, void* record) { Json::Read(json, static_cast<T*>(record)->*Member); }
    static void Write(JsonWriter& writer, const void* record) {
        Json::Write(writer, static_cast<const T*>(record)->*Member);
    }
};

template <Record T>
std::span<const Field> FieldsOf() {
    using namespace boost::describe;
    // Static, because the returned span points into it. The lambda only serves to unpack the list
    // of member descriptors into one `Field` each.
    static constexpr auto kFields = []<template <class...> class List, class... D>(List<D...>) {
        return std::array<Field, sizeof...(D)>{
            Field{D::name, &FieldAccess<T, D::pointer>::Read, &FieldAccess<T, D::pointer>::Write}...};
    }(describe_members<T, mod_public | mod_inherited>());
    return kFields;
}

void ReadFields(JsonValue json, std::span<const Field> fields, void* record);
void WriteFields(JsonWriter& writer, std::span<const Field> fields, const void* record);
/// Throws the error again with one more step of the path to the value in front.
[[noreturn]] void RethrowWithin(std::string_view step, const JsonError& error);

template <class T>
void Read(JsonValue json, T& value) {
    // Applies to optionals as well: a null leaves their earlier content in place.
    if (json.IsNull()) return;
    // Comes first, so a type's own method wins even when the type is also described as a record.
    if constexpr (requires { value.ReadJson(json); }) {
        value.ReadJson(json);
    } else if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::integral<T>) {
        const std::int64_t number = json.AsInteger();
        // Checked before the cast, which would wrap: 300 for an 8-bit unsigned field would become
        // 44.
        if (!std::in_range<T>(number)) throw JsonError("the number is out of range");
        value = static_cast<T>(number);
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(json.AsNumber());
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        // Goes through the integer branch and so gets the range check of the underlying type.
        // Whether the number belongs to an enumerator is not checked.
        Read(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.AsString();
    } else if constexpr (Record<T>) {
        ReadFields(json, FieldsOf<T>(), &value);
    } else if constexpr (requires { value.has_value(); }) {
        // Reads into a fresh object, so an error leaves the optional as it was, and absent keys
        // get the type's defaults, not the earlier content.
        typename T::value_type content{};
        Read(json, content);
        value = std::move(content);
    } else {
        const std::size_t count = json.ElementCount();
        // Clearing before the resize makes every element new; otherwise null elements and absent
        // keys would keep data from the old list.
        value.clear();
        value.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            try {
                Read(json.Element(i), value[i]);
            } catch (const JsonError& error) {
                // Adds the index to the path, counted from 0.
                RethrowWithin(Format("[{}]", i), error);
            }
        }
    }
}

template <class T>
void Write(JsonWriter& writer, const T& value) {
    if constexpr (requires { value.WriteJson(writer); }) {
        value.WriteJson(writer);
    } else if constexpr (std::same_as<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        writer.Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::floating_point<T>) {
        writer.Number(value);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        // Text must be caught before the last branch, which would write a string as an array of
        // its characters.
        writer.String(value);
    } else if constexpr (Record<T>) {
        WriteFields(writer, FieldsOf<T>(), &value);
    } else if constexpr (requires { value.has_value(); }) {
        // An empty optional is written as null, which `Read` skips, so it comes back empty in a
        // new object.
        value ? Write(writer, *value) : writer.Null();
    } else {
        writer.BeginArray();
        for (const auto& element : value) Write(writer, element);
        writer.EndArray();
    }
}

/// Reads a text over the value. Throws a `JsonError` that names the field at fault.
template <class T>
void ParseInto(std::string_view text, T& value) {
    const JsonDocument document(text);
    // `Read` would accept a null root silently and leave the value untouched.
    if (document.Root().IsNull()) throw JsonError("The document is null.");
    // Fields are filled in as they are met, so after an error the value may hold some of the new
    // ones.
    Read(document.Root(), value);
}

template <class T>
T Parse(std::string_view text) {
    // Starts from the type's defaults, which remain for absent keys.
    T value{};
    ParseInto(text, value);
    return value;
}

template <class T>
std::string ToString(const T& value) {
    JsonWriter writer;
    Write(writer, value);
    return writer.Text();
}

}  // namespace narvelle::Json
