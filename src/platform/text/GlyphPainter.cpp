#include "platform/text/GlyphPainter.h"

#include "platform/base/Context.h"
#include "platform/text/GlyphAtlas.h"

namespace narvelle {

namespace {

float RoundTo(float value, float step) { return std::round(value / step) * step; }

}  // namespace

void DrawGlyph(Painter& painter, const ShapedText::Glyph& glyph, Vec2 pen, float scale, Color color, float outline) {
    constexpr float kShiftStep = 0.25f;
    constexpr float kSizesPerDoubling = 3;
    const Transform& toPixels = painter.ToPixels();
    const float size = glyph.Style.Size * scale;
    const float pixelSize = size * std::max(toPixels.AxisX.Length(), toPixels.AxisY.Length());
    if (!(pixelSize >= 1)) return;
    GlyphKey key{glyph.Face, glyph.Index, glyph.Slanted};

    const float unit = painter.PixelsPerWorldUnit();
    const bool atRest = std::abs(toPixels.AxisX.X / unit - 1) < 0.005f &&
                        std::abs(toPixels.AxisY.Y / unit + 1) < 0.005f && toPixels.AxisX.Y == 0 &&
                        pixelSize <= GlyphAtlas::kLargestPixelSize;
    if (atRest) {
        const Vec2 exact = toPixels.Apply(pen);
        const float x = RoundTo(exact.X, kShiftStep);
        key.PixelSize = RoundTo(pixelSize, 0.125f);
        key.Shift = x - std::floor(x);
        key.Outline = RoundTo(outline * unit, 0.25f);
        const GlyphAtlas::Entry& entry = Service<GlyphAtlas>().Get(key);
        if (!entry.Page) return;
        const Vec2 corner = Vec2{std::floor(x), std::round(exact.Y)} + entry.Pixels.Min;
        return painter.DrawPixels({corner, entry.Pixels.Size}, color, {.Picture = entry.Page}, entry.Source);
    }

    // Text that is scaled or turned is mostly being animated, so it makes do with a few sizes.
    key.PixelSize = std::min(std::exp2(std::ceil(std::log2(pixelSize) * kSizesPerDoubling) / kSizesPerDoubling),
                             GlyphAtlas::kLargestPixelSize);
    const float unitsPerPixel = size / key.PixelSize;
    key.Outline = RoundTo(outline / unitsPerPixel, 0.25f);
    const GlyphAtlas::Entry& entry = Service<GlyphAtlas>().Get(key);
    if (!entry.Page) return;
    const Vec2 corner = pen + Vec2{entry.Pixels.Min.X, -entry.Pixels.Max().Y} * unitsPerPixel;
    painter.Draw({corner, entry.Pixels.Size * unitsPerPixel}, color, {.Picture = entry.Page}, entry.Source);
}

}  // namespace narvelle
