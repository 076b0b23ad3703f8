#pragma once

#include <SDL.h>

#include "platform/base/Geometry.h"

namespace narvelle {

/// Hands SDL's mouse, touch and keyboard events to `Input`.
class SdlInput {
public:
    /// `canvas` is where the canvas lies in the window, in the units of the window's size.
    void Feed(const SDL_Event& event, Vec2 windowSize, Rect canvas);

private:
    Vec2 _mouse;
};

}  // namespace narvelle
