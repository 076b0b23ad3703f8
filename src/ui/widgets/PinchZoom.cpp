/*
 * Reads the touches in each frame and turns them into scale and position. One finger goes to
 * dragging or the double tap, two go to the pinch, and the pinch state drives the blocking layer.
 * Position changes pass through the clamp in checkDragPosition, except for the return to the place
 * stored at the start.
 */
#include "ui/widgets/PinchZoom.h"

#include "core/CDebug.h"
#include "platform/input/Input.h"
#include "platform/reflect/Reflect.h"
#include "platform/widgets/Canvas.h"

namespace narvelle {
namespace {

bool HasMoved(const Touch& touch) { return touch.Phase == TouchPhase::Moved; }

bool HasLifted(const Touch& touch) { return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled; }

}  // namespace

void PinchZoom::OnBegin() { originalPos = Object()->AnchoredPosition(); }

void PinchZoom::OnFrame() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() == 1) {
        const Touch& finger = touches.front();
        const Vec2 scale = Object()->Scale();
        // At the smallest scale a drag is ignored.
        if (Input::PrimaryHeld() && HasMoved(finger) && std::max(scale.X, scale.Y) > MIN_SCALE) {
            checkDragPosition(Object()->AnchoredPosition() + finger.Delta);
        } else if (finger.Phase == TouchPhase::Began && finger.TapCount == 2) {
            PutBack();
        }
    }
    if (touches.size() == 2) checkForMultiTouch();
    // With no touches at all this is true as well, so a pinch also ends when the list is simply
    // empty.
    if (std::ranges::all_of(touches, HasLifted)) SetPinching(false);
}

void PinchZoom::checkForMultiTouch() {
    const Touch& a = Input::Touches()[0];
    const Touch& b = Input::Touches()[1];
    if (HasMoved(a) && HasMoved(b)) {
        SetPinching(true);
        const Vec2 curDist = a.Position - b.Position;
        // Taking each finger's movement back gives the former gap: fingers at 100 and 300 that
        // moved by -10 and 10 are now 200 apart and were 180, a spread of 20.
        const Vec2 prevDist = curDist - (a.Delta - b.Delta);
        Zoom(curDist.Length() - prevDist.Length());
    } else if (HasLifted(a) || HasLifted(b)) {
        const Vec2 scale = Object()->Scale();
        // Zooming out tightens the drag limits without moving the picture, so its place is clamped
        // again when a finger lifts. A scale below 1 can occur if MIN_SCALE is set lower, and then
        // the picture goes back.
        std::min(scale.X, scale.Y) < 1 ? PutBack() : checkDragPosition(Object()->AnchoredPosition());
    }
}

// Just the sign of the spread counts, and the step is fixed. From 5.95 a step of 0.07 stops at
// MAXSCALE, 6.
void PinchZoom::Zoom(float spread) {
    const auto [x, y] = Object()->Scale();
    if (spread > 0 && std::max(x, y) < MAXSCALE) {
        Object()->SetScale({std::min(x + scale_factor, MAXSCALE), std::min(y + scale_factor, MAXSCALE)});
    } else if (spread < 0 && std::min(x, y) > MIN_SCALE) {
        Object()->SetScale({std::max(x - scale_factor, MIN_SCALE), std::max(y - scale_factor, MIN_SCALE)});
    }
}

void PinchZoom::checkDragPosition(Vec2 position) {
    const Canvas* canvas = Object()->GetComponentInParent<Canvas>();
    const Vec2 half = (canvas ? canvas->Object() : Object()->Parent())->Size() / 2;
    // A canvas 1080 wide has a half of 540: scale 2 allows 540 to either side, scale 1.5 allows
    // 270, and scale 1 allows none.
    const Vec2 limit = half * (Object()->Scale() - Vec2{1, 1});
    for (const int axis : {0, 1}) position[axis] = std::max(std::min(position[axis], limit[axis]), -limit[axis]);
    Object()->SetAnchoredPosition(position);
    CDebug::Log("scale {} pos x {} half {}", Object()->Scale().X, position.X, half.X);
}

void PinchZoom::PutBack() {
    Object()->SetScale({1, 1});
    Object()->SetAnchoredPosition(originalPos);
}

void PinchZoom::SetPinching(bool pinching) {
    // Callers repeat the same state frame after frame; the work below runs on a change alone.
    if (std::exchange(_isPinch, pinching) == pinching) return;
    if (pinching) Input::ClearSelection();
    if (touchBlockLayer) touchBlockLayer->SetActive(pinching);
}

REFLECT(PinchZoom) { FIELDS(touchBlockLayer, scale_factor, MAXSCALE, MIN_SCALE); }

}  // namespace narvelle
