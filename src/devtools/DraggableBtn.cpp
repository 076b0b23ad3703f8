/*
 * Lets a floating button be dragged, tells a click from a drag, and slides the button to an edge
 * when it is let go. A press stores the start position and the offset to the pointer, OnFrame
 * follows the pointer while pressed, and the release either calls the click callback or starts the
 * slide. Positions are compared in screen pixels and turned back into world coordinates only to
 * move the object.
 */
#include "devtools/DraggableBtn.h"

#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"

namespace narvelle {
namespace {

constexpr float kClickTolerance = 2;
constexpr float kSlideSeconds = 1;

/// The nearer edge along one axis.
struct NearEdge {
    float Distance;  ///< as a share of the screen
    float Flush;     ///< where the button touches it
};

// On a screen 1000 wide, a button 100 wide at 900 is 100 from the far edge, so it gets distance
// 0.1 and rests at 950. An exact middle goes to the near edge.
NearEdge EdgeOf(float position, float screen, float button) {
    const float toFarEdge = std::abs(screen - position);
    if (toFarEdge < position) return {toFarEdge / screen, screen - button / 2};
    return {position / screen, button / 2};
}

}  // namespace

void DraggableBtn::OnFrame() {
    if (isPressed) Follow(Input::PointerPosition());
}

void DraggableBtn::OnPointerDown(const PointerEvent& event) {
    // The slide must stop before the position is read, or it would go on moving the button under
    // the finger.
    _slide.Kill();
    isPressed = true;
    startPos = ScreenPosition();
    delta = startPos - Screen::FromWorld(event.Position);
}

void DraggableBtn::OnPointerUp(const PointerEvent& event) {
    isPressed = false;
    Follow(event.Position);
    // Only the start and end positions count, so a drag that returns to within 2 pixels is still a
    // click. Without a callback the button always snaps.
    if (clickCallback && TestValidClick(startPos, ScreenPosition())) {
        Log::Info("Clicked {}", Object()->Name());
        return clickCallback();
    }
    CheckSnapping();
}

void DraggableBtn::CheckSnapping() {
    Vec2 target = ScreenPosition();
    const Vec2 size = Object()->Size() * Screen::Scale();
    const NearEdge horizontal = EdgeOf(target.X, Screen::Size().X, size.X);
    const NearEdge vertical = EdgeOf(target.Y, Screen::Size().Y, size.Y);
    // Distances are shares of each axis, so width and height compare fairly on a screen that is
    // not square.
    if (horizontal.Distance < vertical.Distance) {
        target.X = horizontal.Flush;
    } else {
        target.Y = vertical.Flush;
    }
    // Kept so that the next press can stop it.
    _slide = Tweens::Move(this, Screen::ToWorld(target), kSlideSeconds);
}

bool DraggableBtn::TestValidClick(Vec2 startPos, Vec2 newPos) {
    return std::abs(newPos.X - startPos.X) < kClickTolerance && std::abs(newPos.Y - startPos.Y) < kClickTolerance;
}

Vec2 DraggableBtn::ScreenPosition() const { return Screen::FromWorld(Object()->WorldPosition()); }

void DraggableBtn::Follow(Vec2 worldPointer) {
    Object()->SetWorldPosition(Screen::ToWorld(Screen::FromWorld(worldPointer) + delta));
}

REFLECT(DraggableBtn) {}

}  // namespace narvelle
