/*
 * Turns a text into one row of glyphs, and then cuts that row into lines for any width that is
 * asked for. The constructor joins the text of the runs into one plain string, and the byte and
 * character numbers used later refer to that string, not to the tagged one. Glyphs have to be
 * added for all the runs before the places to break are marked, because marking looks at a glyph's
 * neighbour. Wrapping only reads the marked row, so the same text can be wrapped again at another
 * width without being shaped again.
 */
#include "platform/text/ShapedText.h"

#include "platform/base/Context.h"
#include "platform/base/Strings.h"
#include "platform/text/LineBreaks.h"

namespace narvelle {

namespace {

// In font sizes, and the same for every face, so that capitals sit in the middle of their line.
constexpr float kLineHeight = 1.2f;
// The baseline's distance from the line's top. A line of size 40 is 48 high and has its baseline
// at 38.
constexpr float kAscent = 0.95f;

// Bold wins over italic, and the display faces have no italic. In those cases `AddRun` marks the
// glyphs as slanted instead.
Face FaceFor(Font font, const RichText::Style& style) {
    if (font == Font::display) return style.Bold ? Face::DisplayBold : Face::Display;
    if (style.Bold) return Face::TextBold;
    return style.Italic ? Face::TextItalic : Face::Text;
}

}  // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& style) : _style(style) {
    const RichText::Style base{style.Size, style.Bold};
    const auto runs = style.Rich ? RichText::Parse(text, base) : std::vector{RichText::Run{std::string(text), base}};
    std::string plain;
    for (const RichText::Run& run : runs) plain += run.Text;
    // One entry for the start of each character and a last one for the end of the text, hence the
    // one less in the count.
    const auto offsets = Strings::CharacterOffsets(plain);
    _characterCount = static_cast<int>(offsets.size()) - 1;

    std::size_t start = 0;
    for (const RichText::Run& run : runs) {
        AddRun(run, start, offsets);
        start += run.Text.size();
    }
    MarkBreaks(plain, offsets);
}

// `start` is where the run begins in the plain text. It moves on with each piece, since the shaper
// counts its bytes from the start of the piece.
void ShapedText::AddRun(const RichText::Run& run, std::size_t start, const std::vector<std::size_t>& characterOffsets) {
    Fonts& fonts = Service<Fonts>();
    const Face wanted = FaceFor(_style.Font, run.Style);
    const auto popFace = [&](std::string_view& text) {
        const char32_t codePoint = Strings::PopCodePoint(text);
        // A line's end draws nothing, so the fallback face would only split the run around it.
        const bool own = codePoint < U' ' || LineBreaks::EndsLine(codePoint) || fonts.Has(wanted, codePoint);
        return own ? wanted : Face::Fallback;
    };
    for (std::string_view rest = run.Text; !rest.empty();) {
        std::string_view piece = rest;
        const Face face = popFace(rest);
        // `rest` only follows `ahead` while the face stays the same, so it stops before the first
        // code point that needs another. If the wanted face lacks the arrow in "ab→c", the pieces
        // are "ab", "→" and "c".
        for (std::string_view ahead = rest; !ahead.empty() && popFace(ahead) == face;) rest = ahead;
        piece.remove_suffix(rest.size());

        for (const Fonts::ShapedGlyph& shaped : fonts.Shape(face, piece)) {
            // The last character that starts at or before the glyph's byte. With offsets 0, 1, 4,
            // 5 and byte 2, the search finds entry 2, so the glyph belongs to character 1.
            const auto next = std::ranges::upper_bound(characterOffsets, start + shaped.Byte);
            _glyphs.push_back({face, shaped.Index, run.Style, run.Style.Italic && face != Face::TextItalic,
                               shaped.Advance * run.Style.Size, shaped.Offset * run.Style.Size,
                               static_cast<int>(next - characterOffsets.begin()) - 1});
        }
        start += piece.size();
    }
}

void ShapedText::MarkBreaks(const std::string& plain, const std::vector<std::size_t>& characterOffsets) {
    if (plain.empty()) return;
    const std::string breaks = LineBreaks::Find(plain);
    for (std::size_t i = 0; i < _glyphs.size(); ++i) {
        Glyph& glyph = _glyphs[i];
        // The break after a character is looked up at its last byte, which is the one before the
        // next character's offset.
        const std::size_t lastByte = characterOffsets[glyph.Character + 1] - 1;
        const auto byte = static_cast<unsigned char>(plain[lastByte]);
        // A line's end is a character of its own, or CR LF, so its first code point tells.
        std::string_view character = std::string_view(plain).substr(characterOffsets[glyph.Character]);
        const bool endsLine = LineBreaks::EndsLine(Strings::PopCodePoint(character));
        glyph.IsBlank = byte <= ' ' || endsLine;
        // Control characters and line ends take no room, whatever the font gave them, except for a
        // tab, which is one font size wide. A space keeps its own advance.
        if (byte < ' ' || endsLine) glyph.Advance = byte == '\t' ? glyph.Style.Size : 0;
        // A character may have several glyphs. Only its last one gets the flags, so that a break
        // can't fall between them.
        if (i + 1 < _glyphs.size() && _glyphs[i + 1].Character == glyph.Character) continue;
        glyph.EndsLine = endsLine;
        glyph.MayBreakAfter = breaks[lastByte] == LineBreaks::MayBreak;
    }
}

// Fills each line as far as it goes, then returns to the last place where a break is allowed. With
// advances of 30 and a width of 100, "ab cd" overflows at "c", so the line ends after the space
// and its width is 60. A text that ends with a line end gets no empty line after it.
ShapedText::Block ShapedText::Wrap(float width) const {
    // A label that was made exactly as wide as its text must not wrap over a rounding error.
    constexpr float kSlack = 0.05f;
    Block block;
    for (std::size_t first = 0, end = 0; first < _glyphs.size(); first = end) {
        std::size_t lastBreak = first;
        for (float x = 0; end < _glyphs.size();) {
            const Glyph& glyph = _glyphs[end];
            x += glyph.Advance;
            // Blanks may hang over the edge. The first character is taken however narrow the line
            // is, since a line without glyphs would keep the outer loop from moving on.
            if (x > width + kSlack && !glyph.IsBlank && glyph.Character != _glyphs[first].Character) {
                if (lastBreak > first) end = lastBreak;
                block.SplitsWord |= lastBreak == first;
                break;
            }
            ++end;
            if (glyph.EndsLine) break;
            if (glyph.MayBreakAfter) lastBreak = end;
        }
        AddLine(block, first, end);
    }
    return block;
}

// The largest glyph size sets the line's height, blanks included, while the width stops at the
// last glyph that isn't blank.
void ShapedText::AddLine(Block& block, std::size_t first, std::size_t end) const {
    float size = 0;
    float width = 0;
    float x = 0;
    for (const Glyph& glyph : std::span(_glyphs).subspan(first, end - first)) {
        size = std::max(size, glyph.Style.Size);
        x += glyph.Advance;
        if (!glyph.IsBlank) width = x;
    }
    // Extra spacing goes above every line but the first, by that line's own size. With a spacing
    // of 1.5 and size 40, a line starts 24 below the one before.
    const float top = block.Lines.empty() ? 0 : block.Size.Y + (_style.LineSpacing - 1) * kLineHeight * size;
    block.Lines.push_back({first, end, width, top + kAscent * size});
    block.Size = {std::max(block.Size.X, width), top + kLineHeight * size};
}

}  // namespace narvelle
