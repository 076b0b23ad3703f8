#pragma once

#include <string>

namespace narvelle {

/// The key's text in the current language; the key itself when it has none.
std::string Localize(const std::string& key);

}  // namespace narvelle
