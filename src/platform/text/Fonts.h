#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/render/Picture.h"

namespace narvelle {

/// A font file in the resources' Fonts/.
enum class Face { Text, TextBold, TextItalic, Display, DisplayBold, Fallback };

/// Everything that decides a glyph's pixels.
struct GlyphKey {
    narvelle::Face Face;
    unsigned Index;
    bool Slanted;
    float PixelSize;
    /// How far right of a whole pixel it stands.
    float Shift;
    /// The pixels by which it grows on every side.
    float Outline;

    auto operator<=>(const GlyphKey&) const = default;
};

/// Shapes and rasterises with the game's fonts, each of which is loaded when it is first needed.
class Fonts {
public:
    /// Lengths are fractions of the font size.
    struct ShapedGlyph {
        unsigned Index;
        std::size_t Byte;
        float Advance;
        Vec2 Offset;
    };
    struct Bitmap {
        /// White, with the glyph in the alpha channel.
        Picture Pixels;
        /// From the pen to the top left corner; y points down.
        Vec2 Offset;
    };

    Fonts();
    ~Fonts();

    bool Has(Face face, char32_t codePoint);
    std::vector<ShapedGlyph> Shape(Face face, std::string_view text);
    Bitmap Rasterise(const GlyphKey& glyph);

private:
    struct Loaded;
    Loaded& Load(Face face);

    std::array<std::unique_ptr<Loaded>, static_cast<int>(Face::Fallback) + 1> _faces;
};

}  // namespace narvelle
