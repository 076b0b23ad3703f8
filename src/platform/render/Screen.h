#pragma once

#include "platform/base/Context.h"
#include "platform/base/Geometry.h"
#include "platform/render/Picture.h"

namespace narvelle {

/// The pixels on which the canvas is shown, without the black bars around it.
class Screen {
public:
    static Vec2 Size() { return Service<Screen>()._size; }
    static int Width() { return static_cast<int>(Size().X); }
    static int Height() { return static_cast<int>(Size().Y); }
    /// Pixels for each canvas unit.
    static float Scale();

    /// A screen point is in pixels from the bottom left.
    static Vec2 ToWorld(Vec2 screenPoint) { return (screenPoint - Size() / 2) / Scale(); }
    static Vec2 FromWorld(Vec2 worldPoint) { return worldPoint * Scale() + Size() / 2; }

    /// Draws the scene as it is now. It needs no window.
    static PicturePtr Capture() { return Capture(Width(), Height()); }
    static PicturePtr Capture(int width, int height);

    /// For the host.
    static void SetSize(Vec2 pixels) { Service<Screen>()._size = pixels; }

private:
    Vec2 _size{1280, 720};
};

}  // namespace narvelle
