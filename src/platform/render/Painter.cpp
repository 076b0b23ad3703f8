/*
 * Turns rectangles in a widget's space into pixel quads, kept in the order they were drawn. Place
 * sets the transform, tint and clip that later calls use, so it comes before them; both ways of
 * drawing end in Add, which tints and culls.
 */
#include "platform/render/Painter.h"

#include "platform/scene/Scene.h"

namespace narvelle {

// World coordinates start at the middle and y is flipped: in a 1280 by 720 picture, world (0, 0)
// lands on pixel (640, 360).
Painter::Painter(Vec2 pixels)
    : _worldToPixels{{pixels.X / Scene::kCanvasSize.X, 0}, {0, -pixels.Y / Scene::kCanvasSize.Y}, pixels / 2} {}

void Painter::Place(const Transform& toWorld, Color tint, Rect clip) {
    _toPixels = _worldToPixels * toWorld;
    _tint = tint;
    _clip = _worldToPixels.Bounds(clip);
}

void Painter::Draw(Rect rect, Color color, const Paint& paint, Rect source) {
    if (rect.IsEmpty()) return;
    // Reversed, because y points up in a widget's space.
    std::array<Vec2, 4> corners = rect.Corners();
    std::ranges::reverse(corners);
    for (Vec2& corner : corners) corner = _toPixels.Apply(corner);
    Add(corners, color, paint, source);
}

void Painter::DrawPixels(Rect pixels, Color color, const Paint& paint, Rect source) {
    Add(pixels.Corners(), color, paint, source);
}

void Painter::Add(const std::array<Vec2, 4>& corners, Color color, const Paint& paint, Rect source) {
    // Less alpha than this rounds to 0 of 255.
    constexpr float kFaintest = 0.5f / 255;
    color = color * _tint;
    if (color.A < kFaintest || Rect::Around(corners).Intersection(_clip).IsEmpty()) return;
    _quads.push_back({corners, source, paint, color, _clip});
}

}  // namespace narvelle
