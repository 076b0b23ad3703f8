#pragma once

#include <string>

#include "content/Localize.h"
#include "platform/base/Format.h"

namespace narvelle {

enum class CurrencyType;

/// The key's text with "{0}", "{1}" ... filled in.
template <class First, class... Rest>
std::string Localize(const std::string& key, const First& first, const Rest&... rest) {
    return Format(Localize(key), first, rest...);
}

/// For texts that may be needed before the language files have arrived.
std::string LocalizeOr(const std::string& key, std::string builtIn);

/// What the player knows the currency as.
std::string CurrencyName(CurrencyType type);

}  // namespace narvelle
