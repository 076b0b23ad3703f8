#pragma once

#include "platform/render/Painter.h"
#include "platform/text/ShapedText.h"

namespace narvelle {

/// Draws a glyph with its pen at that point of the painter's space, rasterised for the pixels that it covers. `scale`
/// multiplies its size, and `outline` makes it that much thicker on every side.
void DrawGlyph(Painter& painter, const ShapedText::Glyph& glyph, Vec2 pen, float scale, Color color, float outline = 0);

}  // namespace narvelle
