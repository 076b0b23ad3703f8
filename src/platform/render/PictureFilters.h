#pragma once

#include "platform/render/Picture.h"

namespace narvelle {

// What is done to a sprite's pixels on their way into a texture.

/// Half as wide and high, each pixel the mean of four.
Picture Halved(const Picture& picture);
/// The largest square in the middle, transparent outside its circle.
Picture CutToDisc(const Picture& picture);
void MakeGray(Picture& picture);
bool IsOpaque(const Picture& picture);
/// Gives transparent pixels a visible neighbour's colour, so that smooth scaling draws no dark fringe.
void BleedEdges(Picture& picture);

}  // namespace narvelle
