#pragma once

#include <string_view>

namespace narvelle {

/// Orders UTF-8 texts as a reader would: by their letters, and only then by accents and case. Negative, zero or
/// positive.
int CompareText(std::string_view a, std::string_view b);

}  // namespace narvelle
