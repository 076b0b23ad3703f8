#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"

namespace narvelle {

/// Text with the tags <b>, <i>, <color=#RRGGBB>, <size=40> or <size=80%>, their closing forms, <br>, and <lt> for "<".
/// Anything else between angle brackets is ordinary text.
namespace RichText {

struct Style {
    float Size = 0;
    bool Bold = false;
    bool Italic = false;
    /// None stands for the label's own.
    std::optional<narvelle::Color> Color;
};

struct Run {
    std::string Text;
    RichText::Style Style;
};

std::vector<Run> Parse(std::string_view text, const Style& base);
/// Makes a text that a player typed show as it stands.
std::string Escape(std::string_view text);
/// What a reader sees, without the tags.
std::string Plain(std::string_view text);
/// The number of visible characters.
std::size_t Length(std::string_view text);
/// The first visible characters, with the tags among them whole.
std::string Left(std::string_view text, std::size_t count);

}  // namespace RichText

}  // namespace narvelle
