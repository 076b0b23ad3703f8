#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <string_view>
#include <vector>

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

}  // namespace narvelle
