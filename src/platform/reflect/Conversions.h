#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Format.h"
#include "platform/base/Handle.h"
#include "platform/base/Strings.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/TemplateBinder.h"

/// How members of each type become a `Value`, and how a template's attribute fills them.
namespace narvelle::reflect {

template <class T>
Value ToValue(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value;
    } else if constexpr (std::integral<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::floating_point<T>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_enum_v<T>) {
        return EnumValue{static_cast<std::int64_t>(value), ToText(value)};
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        return ToText(value);
    } else if constexpr (requires { *value; }) {
        return value ? ToValue(*value) : Value();
    } else if constexpr (requires { value.size(); }) {
        return ListValue{value.size()};
    } else {
        return ObjectOf(value);
    }
}

/// A getter's result. An object returned by value is gone after the call, so only its text form can be kept.
template <class T>
Value ResultToValue(T&& result) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_lvalue_reference_v<T> || !std::is_class_v<Plain> || requires { result.size(); }) {
        return ToValue(result);
    } else if constexpr (requires { result.has_value(); }) {
        return result ? ResultToValue(std::move(*result)) : Value();
    } else if constexpr (requires { *result; }) {
        return ToValue(result);
    } else {
        return ToText(result);
    }
}

template <Parsable T>
T ParseOrThrow(std::string_view text) {
    if (auto value = Parse<T>(text)) return *std::move(value);
    throw std::invalid_argument(Format("'{}' is no {}", text, TypeName(typeid(T))));
}

template <Parsable T>
void Bind(T& value, std::string_view text, TemplateBinder&) {
    value = ParseOrThrow<T>(text);
}

/// A reference: an object's name, a path of names, or "." for the component's own object.
template <class T>
void Bind(Handle<T>& handle, std::string_view text, TemplateBinder& binder) {
    handle = binder.Resolve<T>(text);
}

/// An asset, by its name.
template <std::derived_from<Asset> T>
void Bind(std::shared_ptr<T>& asset, std::string_view text, TemplateBinder& binder) {
    asset = binder.Load<T>(text);
}

/// An event takes a handler: "Method", "Class.Method" or "Method(argument)".
template <class... Args>
void Bind(Event<Args...>& event, std::string_view text, TemplateBinder& binder) {
    TemplateBinder::Handler handler = binder.ResolveHandler(text, sizeof...(Args));
    event.Subscribe(handler.Target, [handler](const Args&... args) { handler.Call({ToText(args)...}); });
}

template <class T>
concept BindableOne = requires(T& value, TemplateBinder& binder) {
    Bind(value, "", binder);
};

/// A list takes its elements separated by commas.
template <BindableOne T>
void Bind(std::vector<T>& list, std::string_view text, TemplateBinder& binder) {
    list.clear();
    for (const std::string& element : Strings::Split(text, ",")) {
        T value{};
        Bind(value, Strings::Trim(element), binder);
        list.push_back(std::move(value));
    }
}

template <class T>
concept Bindable = requires(T& value, TemplateBinder& binder) {
    Bind(value, "", binder);
};

template <class T>
inline constexpr bool kIsReference = false;
template <class T>
inline constexpr bool kIsReference<Handle<T>> = true;

/// References and assets, and lists of them, have no useful default.
template <class T>
inline constexpr bool kNeedsBinding = kIsReference<T>;
template <std::derived_from<Asset> T>
inline constexpr bool kNeedsBinding<std::shared_ptr<T>> = true;
template <class T>
inline constexpr bool kNeedsBinding<std::vector<T>> = kNeedsBinding<T>;

}  // namespace narvelle::reflect
