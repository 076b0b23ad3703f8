#pragma once

#include <string>
#include <vector>

#include "platform/base/Json.h"

namespace narvelle {

/// A pair that reads and writes as {"Key": ..., "Value": ...}.
template <class K, class V>
struct KeyVal {
    K Key{};
    V Value{};

    std::string ToString() const { return Json::ToString(*this); }

    BOOST_DESCRIBE_CLASS(KeyVal, (), (Key, Value), (), ())
};

/// JSON for lists and dictionaries. Text that can't be read throws a `JsonError`.
namespace JsonUtil {

template <class T>
struct JsonWrapper {
    std::vector<T> array;

    BOOST_DESCRIBE_CLASS(JsonWrapper, (), (array), (), ())
};

template <class T>
T FromJSON(std::string_view json) {
    return Json::Parse<T>(json);
}

/// Reads a bare array.
template <class T>
std::vector<T> FromJSONArray(std::string_view json) {
    return Json::Parse<std::vector<T>>(json);
}

template <class T>
std::vector<T> FromJSONList(std::string_view json) {
    return FromJSONArray<T>(json);
}

/// Writes a `JsonWrapper`, or "" for an empty list.
template <class T>
std::string ToJSON(const std::vector<T>& list) {
    return list.empty() ? "" : Json::ToString(JsonWrapper<T>{list});
}

/// Takes any sequence of pairs of texts, in its own order; "" for an empty one.
template <class Dictionary>
std::string ToJSONObject(const Dictionary& dict) {
    if (dict.empty()) return "";
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [key, value] : dict) {
        writer.Key(key);
        writer.String(value);
    }
    writer.EndObject();
    return writer.Text();
}

}  // namespace JsonUtil
}  // namespace narvelle
