/*
 * Shapes, fits and paints a text. The shaping depends on the text and its style and is kept in
 * _shaped; wrapping and shrinking also depend on the object's size and are kept in _fitted.
 * Shaped() and FittedText() build these on demand for measuring and drawing, so a change must drop
 * what it outdates: Reshape drops both, OnResized only the second. When the label fits its object
 * to the text, either also asks for a turn of Arrange, which applies the preferred size.
 */
#include "platform/widgets/Label.h"

#include "platform/reflect/Reflect.h"
#include "platform/text/GlyphPainter.h"

namespace narvelle {

namespace {

// In font sizes.
constexpr float kOutlineWidth = 0.07f;
constexpr Vec2 kShadowOffset{0.03f, -0.06f};

}  // namespace

/// The text's lines in the present rectangle.
struct Label::Fitted {
    ShapedText::Block Block;
    float Scale = 1;
    bool Fits = false;
};

Label::Label() { SetRaycastTarget(false); }
Label::~Label() = default;

std::string Label::ShownText() const {
    const std::string plain = _style.Rich ? narvelle::RichText::Plain(_text) : _text;
    return _visibleCharacters < 0 ? plain : Strings::Substring(plain, 0, _visibleCharacters);
}

int Label::CharacterCount() const { return Shaped().CharacterCount(); }

float Label::PreferredWidth() const { return Shaped().Wrap(ShapedText::kUnlimited).Size.X; }

float Label::PreferredHeight() const {
    // With _fitWidth the width follows the text, so wrapping at the present width would count the
    // wrong lines.
    return Shaped().Wrap(_wrap && !_fitWidth ? Object()->Size().X : ShapedText::kUnlimited).Size.Y;
}

bool Label::Overflows() const { return !FittedText().Fits; }

float Label::WidthOfFirst(int characters) const {
    float width = 0;
    for (const ShapedText::Glyph& glyph : Shaped().Glyphs()) {
        // Glyphs are picked by the character they belong to, not by their place in the list.
        if (glyph.Character < characters) width += glyph.Advance;
    }
    return width;
}

void Label::Reshape() {
    _shaped.reset();
    OnResized();
}

void Label::OnResized() {
    _fitted.reset();
    if (_fitWidth || _fitHeight) RequestArrange(*this);
}

void Label::Arrange() {
    const Vec2 size = Object()->Size();
    Object()->SetSize({_fitWidth ? PreferredWidth() : size.X, _fitHeight ? PreferredHeight() : size.Y});
}

const ShapedText& Label::Shaped() const {
    if (!_shaped) _shaped = std::make_unique<ShapedText>(_text, _style);
    return *_shaped;
}

const Label::Fitted& Label::FittedText() const {
    constexpr float kSlack = 0.5f;
    if (_fitted) return *_fitted;
    const Vec2 room = Object()->Size();
    Fitted fitted;
    // Tries sizes downwards by a thirty-second, but at least 1: 64, 62, 60.06 and so on. The max
    // makes the last try land exactly on the minimum.
    for (float size = _style.Size;; size = std::max(_minFontSize, size - std::max(1.0f, size / 32))) {
        fitted.Scale = size / _style.Size;
        // The block is measured at the full font size, so the room is scaled up instead: 100 units
        // at scale 0.5 wrap at 200.
        fitted.Block = Shaped().Wrap(_wrap ? room.X / fitted.Scale : ShapedText::kUnlimited);
        const Vec2 excess = fitted.Block.Size * fitted.Scale - room;
        fitted.Fits = excess.X <= kSlack && excess.Y <= kSlack;
        // A split word is accepted only when no smaller size is left to try.
        if ((fitted.Fits && !fitted.Block.SplitsWord) || _minFontSize <= 0 || !(size > _minFontSize)) break;
    }
    _fitted = std::make_unique<Fitted>(std::move(fitted));
    return *_fitted;
}

void Label::Draw(Painter& painter) const {
    if (_text.empty() || Alpha() <= 0) return;
    const float size = _style.Size * FittedText().Scale;
    const float outline = _outline.A > 0 ? size * kOutlineWidth : 0;
    // Later passes cover earlier ones, so the order is shadow, outline, text. The shadow takes the
    // outline's width to match the outlined shape.
    if (_shadow.A > 0) DrawPass(painter, kShadowOffset * size, _shadow, outline);
    if (_outline.A > 0) DrawPass(painter, {}, _outline, outline);
    DrawPass(painter, {}, std::nullopt, 0);
}

void Label::DrawPass(Painter& painter, Vec2 shift, std::optional<narvelle::Color> color, float outline) const {
    const auto& [block, scale, fits] = FittedText();
    const Rect rect = Object()->LocalRect();
    const float top = rect.Max().Y - (rect.Size.Y - block.Size.Y * scale) * LeadingShare(_verticalAlign);
    for (const ShapedText::Line& line : block.Lines) {
        Vec2 pen = shift + Vec2{rect.Min.X + (rect.Size.X - line.Width * scale) * LeadingShare(_align),
                                top - line.Baseline * scale};
        for (const ShapedText::Glyph& glyph : std::span(Shaped().Glyphs()).subspan(line.First, line.End - line.First)) {
            // Ends the whole pass, which relies on glyphs standing in character order.
            if (_visibleCharacters >= 0 && glyph.Character >= _visibleCharacters) return;
            // The label's own colour enters opaque, because Alpha() is multiplied in below for
            // every pass.
            narvelle::Color ink = color.value_or(glyph.Style.Color.value_or(Color().WithAlpha(1)));
            ink.A *= Alpha();
            if (!glyph.IsBlank) DrawGlyph(painter, glyph, pen + glyph.Offset * scale, scale, ink, outline);
            pen.X += glyph.Advance * scale;
        }
    }
}

REFLECT(Label, Graphic) {
    PROPERTIES(Text, Font, FontSize, MinFontSize, Bold, RichText, LineSpacing, Wrap, Align, VerticalAlign);
    PROPERTIES(Shadow, Outline, VisibleCharacters, FitWidth, FitHeight, PreferredWidth, PreferredHeight);
}

}  // namespace narvelle
