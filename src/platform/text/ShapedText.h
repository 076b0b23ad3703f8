#pragma once

#include <limits>
#include <optional>

#include "platform/text/Fonts.h"
#include "platform/text/RichText.h"
#include "platform/text/TextStyle.h"

namespace narvelle {

/// A text as a row of glyphs, which can be broken into lines of any width. It does not depend on the screen's size.
class ShapedText {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    struct Glyph {
        narvelle::Face Face;
        unsigned Index;
        RichText::Style Style;
        bool Slanted;
        float Advance;
        Vec2 Offset;
        /// The number of the visible character that it belongs to.
        int Character;
        bool IsBlank = false;
        bool MayBreakAfter = false;
        bool EndsLine = false;
    };
    struct Line {
        std::size_t First;
        std::size_t End;
        float Width;     ///< without blanks at its end
        float Baseline;  ///< below the top of the block
    };
    struct Block {
        std::vector<Line> Lines;
        Vec2 Size;
        /// Whether a word was too long for a line.
        bool SplitsWord = false;
    };

    ShapedText(std::string_view text, const TextStyle& style);

    const std::vector<Glyph>& Glyphs() const { return _glyphs; }
    int CharacterCount() const { return _characterCount; }
    Block Wrap(float width) const;

private:
    void AddRun(const RichText::Run& run, std::size_t start, const std::vector<std::size_t>& characterOffsets);
    void MarkBreaks(const std::string& plain, const std::vector<std::size_t>& characterOffsets);
    void AddLine(Block& block, std::size_t first, std::size_t end) const;

    TextStyle _style;
    std::vector<Glyph> _glyphs;
    int _characterCount = 0;
};

}  // namespace narvelle
