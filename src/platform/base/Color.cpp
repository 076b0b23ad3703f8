/*
 * Reads hexadecimal colour texts into one 32-bit number, red in the highest byte.
 */
#include "platform/base/Color.h"

#include <charconv>
#include <cstdint>

namespace narvelle {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // Without alpha the colour is opaque: FF8000 becomes FF8000FF.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    return FromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

}  // namespace narvelle
