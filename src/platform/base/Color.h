/*
 * Holds a colour as four floats, built from constants, bytes or text, and combined without
 * changing the original.
 */
#pragma once

#include <optional>
#include <string_view>

namespace narvelle {

/// A colour with channels from 0 to 1; white unless set.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // 255 becomes 1 and 51 becomes 0.2; values outside 0 to 255 are not clamped.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    // Tints channel by channel: white changes nothing, and two alphas of 0.5 give 0.25.
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;
};

}  // namespace narvelle
