#pragma once

#include "platform/text/RichText.h"
#include "platform/text/TextStyle.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Layout.h"

namespace narvelle {

class ShapedText;

/// Draws a text, by default centred and wrapped in its rectangle. It does not take the pointer.
class Label : public Graphic, private Arranger {
public:
    static constexpr int kAllCharacters = -1;

    Label();
    ~Label() override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { Restyle(_text, std::move(text)); }
    /// What a reader sees of it: no tags, and only the visible characters.
    std::string ShownText() const;

    narvelle::Font Font() const { return _style.Font; }
    void SetFont(narvelle::Font font) { Restyle(_style.Font, font); }
    float FontSize() const { return _style.Size; }
    void SetFontSize(float size) { Restyle(_style.Size, size); }
    /// Above 0, a text that is too large for the rectangle shrinks, at most to this size.
    float MinFontSize() const { return _minFontSize; }
    void SetMinFontSize(float size) { Restyle(_minFontSize, size); }
    bool Bold() const { return _style.Bold; }
    void SetBold(bool bold) { Restyle(_style.Bold, bold); }
    /// Whether tags count; see text/RichText.h.
    bool RichText() const { return _style.Rich; }
    void SetRichText(bool rich) { Restyle(_style.Rich, rich); }
    /// A factor on the distance between lines.
    float LineSpacing() const { return _style.LineSpacing; }
    void SetLineSpacing(float spacing) { Restyle(_style.LineSpacing, spacing); }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { Restyle(_wrap, wrap); }
    narvelle::Align Align() const { return _align; }
    void SetAlign(narvelle::Align align) { Change(_align, align); }
    narvelle::VerticalAlign VerticalAlign() const { return _verticalAlign; }
    void SetVerticalAlign(narvelle::VerticalAlign align) { Change(_verticalAlign, align); }

    /// For text over pictures; both are clear unless set.
    narvelle::Color Shadow() const { return _shadow; }
    void SetShadow(narvelle::Color color) { Change(_shadow, color); }
    narvelle::Color Outline() const { return _outline; }
    void SetOutline(narvelle::Color color) { Change(_outline, color); }

    /// Draws only the first characters, where they stand in the whole text. A new text leaves this as it is.
    int VisibleCharacters() const { return _visibleCharacters; }
    void SetVisibleCharacters(int count) { Change(_visibleCharacters, count); }
    int CharacterCount() const;

    /// The width without wrapping, and the height at the present width; both at the full font size and always current.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// These keep the object at the preferred width or height.
    bool FitWidth() const { return _fitWidth; }
    void SetFitWidth(bool fit) { Restyle(_fitWidth, fit); }
    bool FitHeight() const { return _fitHeight; }
    void SetFitHeight(bool fit) { Restyle(_fitHeight, fit); }
    /// Whether the text, shrunk as far as it may, is larger than the rectangle.
    bool Overflows() const;
    /// The width of the first characters of a one-line text, which is where a caret goes.
    float WidthOfFirst(int characters) const;

    void OnResized() override;
    void Draw(Painter& painter) const override;

private:
    struct Fitted;

    template <class T>
    void Restyle(T& field, std::type_identity_t<T> value) {
        if (Change(field, std::move(value))) Reshape();
    }
    void Reshape();
    void Arrange() override;
    const ShapedText& Shaped() const;
    const Fitted& FittedText() const;
    void DrawPass(Painter& painter, Vec2 shift, std::optional<narvelle::Color> color, float outline) const;

    std::string _text;
    TextStyle _style;
    float _minFontSize = 0;
    bool _wrap = true;
    bool _fitWidth = false;
    bool _fitHeight = false;
    narvelle::Align _align = narvelle::Align::center;
    narvelle::VerticalAlign _verticalAlign = narvelle::VerticalAlign::middle;
    narvelle::Color _shadow = narvelle::Color::Clear();
    narvelle::Color _outline = narvelle::Color::Clear();
    int _visibleCharacters = kAllCharacters;
    // Both are made when they are first needed.
    mutable std::unique_ptr<ShapedText> _shaped;
    mutable std::unique_ptr<Fitted> _fitted;
};

}  // namespace narvelle
