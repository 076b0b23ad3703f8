#pragma once

#include "platform/base/Enum.h"

namespace narvelle {

/// The plain face for text, and the one for titles.
enum class Font { text, display };
BOOST_DESCRIBE_ENUM(Font, text, display)

enum class Align { left, center, right };
BOOST_DESCRIBE_ENUM(Align, left, center, right)

enum class VerticalAlign { top, middle, bottom };
BOOST_DESCRIBE_ENUM(VerticalAlign, top, middle, bottom)

/// The share of the spare room that goes before the content, counted from the left or from the top.
constexpr float LeadingShare(Align align) { return static_cast<int>(align) * 0.5f; }
constexpr float LeadingShare(VerticalAlign align) { return static_cast<int>(align) * 0.5f; }

/// What decides the glyphs of a text.
struct TextStyle {
    narvelle::Font Font = narvelle::Font::text;
    float Size = 36;
    bool Bold = false;
    bool Rich = true;
    float LineSpacing = 1;
};

}  // namespace narvelle
