#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace narvelle {

/// Orders UTF-8 texts as a reader would: by their letters, and only then by accents and case. Negative, zero or
/// positive.
int CompareText(std::string_view a, std::string_view b);

/// What `CompareText` orders a text by, worked out once for a text that takes part in many comparisons: two orders
/// compare as their texts do.
struct TextOrder {
    explicit TextOrder(std::string_view text);
    auto operator<=>(const TextOrder&) const = default;

    std::string Letters;
    std::string Text;
};

}  // namespace narvelle
