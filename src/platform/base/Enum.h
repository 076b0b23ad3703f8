#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/Strings.h"

namespace narvelle {

/// An enumeration whose names are listed with BOOST_DESCRIBE_ENUM.
template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct Enumerator {
    E Value;
    std::string_view Name;
};

/// Every member of the enumeration, in the order of its description.
template <DescribedEnum E>
const std::vector<Enumerator<E>>& Enumerators() {
    static const auto all = []<template <class...> class List, class... D>(List<D...>) {
        return std::vector<Enumerator<E>>{{D::value, D::name}...};
    }(boost::describe::describe_enumerators<E>());
    return all;
}

/// The member of that name in any letter case, as names in saves and server messages are matched. None when no member
/// bears it.
template <DescribedEnum E>
std::optional<E> FindEnumerator(std::string_view name) {
    for (const auto& member : Enumerators<E>()) {
        if (Strings::EqualsIgnoreCase(member.Name, name)) return member.Value;
    }
    return std::nullopt;
}

/// None when no member has that number.
template <DescribedEnum E>
std::optional<E> FindEnumerator(std::int64_t number) {
    for (const auto& member : Enumerators<E>()) {
        if (static_cast<std::int64_t>(member.Value) == number) return member.Value;
    }
    return std::nullopt;
}

}  // namespace narvelle
