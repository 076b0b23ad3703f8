/*
 * Decides which scene objects hear about the pointer. A press finds the object that was hit and
 * its nearest ancestor with a handler; later moves either change what the pointer is over or, past
 * a threshold, turn the press into a drag, which ends the press if another object takes it.
 * `Release` and `Cancel` both clear this state, so each press starts afresh. Calls to handlers go
 * through `Send`, which also tells whether one made use of the event.
 */
#include "platform/input/PointerRouter.h"

#include <ranges>

#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Placement.h"

namespace narvelle {

namespace {

/// How far a finger may slip, in world units, before its press becomes a drag.
constexpr float kDragThreshold = 15;

}  // namespace

SceneObject* PointerRouter::HitAt(Vec2 point) {
    const std::vector<Placement> placements = Placement::All();
    // Goes from the back, so among overlapping placements the last one wins.
    for (const Placement& placement : placements | std::views::reverse) {
        if (placement.TakesPointerAt(point)) return placement.Object;
    }
    return nullptr;
}

SceneObject* PointerRouter::HandlerOf(SceneObject* hit) {
    while (hit && !hit->GetComponent<PointerHandler>()) hit = hit->Parent();
    return hit;
}

void PointerRouter::Press(Vec2 position) {
    _position = _pressPosition = position;
    _mayDrag = true;
    _target = HitAt(position);
    _pressed = HandlerOf(_target);
    SetOver(_pressed);
    Send(_pressed, &PointerHandler::OnPointerDown);
}

void PointerRouter::Move(Vec2 position) {
    const Vec2 delta = position - std::exchange(_position, position);
    if (_dragged) {
        // While a drag lasts, what lies under the pointer is not tracked.
        if (delta != Vec2()) Send(_dragged, &PointerHandler::OnDrag, delta);
        return;
    }
    SetOver(HandlerOf(HitAt(position)));
    // A slip of exactly 15 units can still be a click; anything beyond it tries to start a drag.
    if (_mayDrag && (position - _pressPosition).Length() > kDragThreshold) BeginDrag();
}

void PointerRouter::BeginDrag() {
    // Cleared first, so a press gets one attempt at a drag even when nobody takes it.
    _mayDrag = false;
    const Vec2 travel = _position - _pressPosition;
    for (SceneObject* object = _target; object && !_dragged; object = object->Parent()) {
        const bool began = Send(object, &PointerHandler::OnBeginDrag, travel, &travel);
        // Both methods are called on each object, since overriding either one claims the drag. The
        // first drag carries the whole travel since the press, so the distance under the threshold
        // isn't lost.
        if (Send(object, &PointerHandler::OnDrag, travel, &travel) || began) _dragged = object;
    }
    if (_dragged && _dragged != _pressed) {
        Send(std::exchange(_pressed, nullptr), &PointerHandler::OnPointerUp);
        SetOver(nullptr);
    }
}

void PointerRouter::Release(Vec2 position) {
    // May still begin a drag, for instance when a quick flick had no move before its release, and
    // then there is no click.
    Move(position);
    SceneObject* clicked = !_dragged && _over == _pressed ? _pressed.Get() : nullptr;
    Send(std::exchange(_pressed, nullptr), &PointerHandler::OnPointerUp);
    Send(clicked, &PointerHandler::OnPointerClick);
    // `_pressed` is empty by now, so this sends no second pointer-up; it ends a drag and the
    // hover.
    Cancel();
}

void PointerRouter::Cancel() {
    _mayDrag = false;
    // Each field is emptied before its handler is called, so a handler that cancels again finds
    // nothing left to end.
    Send(std::exchange(_pressed, nullptr), &PointerHandler::OnPointerUp);
    Send(std::exchange(_dragged, nullptr), &PointerHandler::OnEndDrag);
    SetOver(nullptr);
    _target = nullptr;
}

void PointerRouter::Wheel(Vec2 position, Vec2 notches) {
    SceneObject* object = HitAt(position);
    while (object && !Send(object, &PointerHandler::OnWheel, notches)) object = object->Parent();
}

void PointerRouter::SetOver(SceneObject* object) {
    if (_over == object) return;
    Send(std::exchange(_over, object), &PointerHandler::OnPointerExit);
    Send(object, &PointerHandler::OnPointerEnter);
}

// Returns whether a handler overrides the method: the base versions set `_ignored`, which is
// cleared before each call. With a direction, handlers that refuse it are skipped. A null object
// takes nothing, and the object is checked again before each component, so one that deactivates
// itself gets no further calls.
bool PointerRouter::Send(SceneObject* object, Method method, Vec2 delta, const Vec2* direction) {
    const PointerEvent event{_position, delta, _target};
    bool taken = false;
    // By index, because a handler may add components.
    for (std::size_t i = 0; object && object->ActiveInScene() && i < object->Components().size(); ++i) {
        auto* handler = dynamic_cast<PointerHandler*>(object->Components()[i].get());
        if (!handler || (direction && !handler->AcceptsDrag(*direction))) continue;
        handler->_ignored = false;
        RunLogged([&] { (handler->*method)(event); });
        taken |= !handler->_ignored;
    }
    return taken;
}

}  // namespace narvelle
