#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/base/Enum.h"

// Every conversion between values and text, and the rounding rules. Numbers use "," for groups and "." for decimals.
namespace narvelle {

/// Group separators and that many decimals; halves round away from zero: 1234.5 is "1,235".
std::string FormatN(double value, int decimals = 0);
/// No separators and that many decimals; halves round away from zero.
std::string FormatF(double value, int decimals = 0);
/// At least that many digits: 7 is "07".
std::string FormatD(std::int64_t value, int digits = 2);
/// The shortest text that reads back as the same number.
std::string FormatShortest(double value);
std::string FormatShortest(float value);

double RoundHalfEven(double value);
/// Cuts the fraction off. A number beyond the range gives the nearest limit, and NaN gives 0.
int ToInt(double value);
std::int64_t ToInt64(double value);

/// A type's name without namespaces.
std::string TypeName(const std::type_info& type);

/// The text form of a value: "True" or "False", an enumerator's name, the result of `ToString`, "" for none.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
        return FormatShortest(value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (DescribedEnum<T>) {
            for (const auto& member : Enumerators<T>()) {
                if (member.Value == value) return std::string(member.Name);
            }
        }
        return std::to_string(static_cast<std::int64_t>(value));
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, std::filesystem::path>) {
        return value.string();
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { *value; }) {
        return value ? ToText(*value) : std::string();
    } else {
        return TypeName(typeid(value));
    }
}

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> texts);

/// Fills "{}" in order, or "{0}", "{1}" by position, with the arguments' text forms. A number may take a format, as in
/// "{0:n0}", "{:f2}" or "{:d2}". Any other brace stays as it is, so patterns from content are safe.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatTexts(pattern, {ToText(args)...});
}

std::optional<bool> ParseBool(std::string_view text);
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

/// Reads a whole text, blanks around it aside. An enumeration takes a member's name or a number; another type of ours
/// takes part through a static `Parse`.
template <class T>
std::optional<T> Parse(std::string_view text) {
    if constexpr (std::same_as<T, bool>) {
        return ParseBool(text);
    } else if constexpr (std::integral<T>) {
        const auto number = ParseInteger(text);
        return number && std::in_range<T>(*number) ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (std::floating_point<T>) {
        const auto number = ParseNumber(text);
        return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (std::is_enum_v<T>) {
        for (const auto& member : Enumerators<T>()) {
            if (member.Name == text) return member.Value;
        }
        const auto number = Parse<std::underlying_type_t<T>>(text);
        return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (std::same_as<T, std::string> || std::same_as<T, std::string_view>) {
        return T(text);
    } else {
        return T::Parse(text);
    }
}

template <class T>
concept Parsable = std::is_arithmetic_v<T> || DescribedEnum<T> || std::same_as<T, std::string> ||
    std::same_as<T, std::string_view> || requires(std::string_view text) {
    T::Parse(text);
};

}  // namespace narvelle
