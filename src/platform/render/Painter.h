#pragma once

#include <array>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/render/Sprite.h"

namespace narvelle {

/// What a quad is filled with: a sprite, a picture, or plain white when it has neither.
struct Paint {
    const narvelle::Sprite* Sprite = nullptr;
    PicturePtr Picture;
    bool Grayscale = false;
    /// Takes the disc in the middle of the sprite for the whole.
    bool Round = false;
};

/// One step of drawing a frame, in pixels from the top left.
struct Quad {
    std::array<Vec2, 4> Corners;  ///< clockwise from the paint's top left
    Rect Source;                  ///< in fractions of the paint, from its top left
    narvelle::Paint Paint;
    narvelle::Color Color;
    Rect Clip;

    Rect Bounds() const { return Rect::Around(Corners); }
};

/// Turns what widgets draw in their own space into quads, leaving out those that can't be seen.
class Painter {
public:
    static constexpr Rect kWhole{{0, 0}, {1, 1}};

    /// For a picture of the canvas that is that many pixels large.
    explicit Painter(Vec2 pixels);

    /// Sets the space, the tint and the clip (in world units) of what is drawn next.
    void Place(const Transform& toWorld, Color tint, Rect clip);
    void Draw(Rect rect, Color color, const Paint& paint = {}, Rect source = kWhole);
    /// Draws a picture's part pixel for pixel, whatever the current space.
    void DrawPixels(Rect pixels, Color color, const Paint& paint, Rect source);

    /// From the current space to pixels.
    const Transform& ToPixels() const { return _toPixels; }
    float PixelsPerWorldUnit() const { return _worldToPixels.AxisX.X; }
    const std::vector<Quad>& Quads() const { return _quads; }

private:
    void Add(const std::array<Vec2, 4>& corners, Color color, const Paint& paint, Rect source);

    Transform _worldToPixels;
    Transform _toPixels;
    Color _tint;
    Rect _clip;
    std::vector<Quad> _quads;
};

}  // namespace narvelle
