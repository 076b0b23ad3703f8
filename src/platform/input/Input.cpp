/*
 * Turns a queue of fed events into the touches and flags of one frame. `Feed` only queues;
 * `Dispatch` ages last frame's touches and then applies events until one has to wait for a later
 * frame. The primary finger's events, and hovering while no finger is down, go on to the pointer
 * router, which calls the widgets, whereas text and keys are raised as events.
 */
#include "platform/input/Input.h"

#include "platform/base/Time.h"
#include "platform/scene/SceneObject.h"

namespace narvelle {

namespace {

constexpr double kDoubleTapSeconds = 0.35;
constexpr float kDoubleTapDistance = 60;

bool IsOver(const Touch& touch) { return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled; }

}  // namespace

void Input::Select(Component* component) {
    // The new selection is in place before the event is raised, so listeners already see it.
    if (std::exchange(Current()._selected, component) != component) Current().OnSelectionChanged.Raise();
}

void Input::ClearSelection() {
    Select(nullptr);
    Current()._router.Cancel();
}

// Grants the gesture once: the press and the release of a tap share `_gestureTaken`, so taking it
// on the press leaves nothing for the release.
bool Input::TakeGesture() {
    Input& input = Current();
    if (!input._answeringGesture || input._gestureTaken) return false;
    input._gestureTaken = true;
    return true;
}

void Input::Feed(Fed fed) {
    auto& queue = Current()._queue;
    // A mouse reports far more often than frames run, and only where it got to matters.
    if (fed.Kind == Kind::Move && !queue.empty() && queue.back().Kind == Kind::Move &&
        queue.back().Finger == fed.Finger) {
        // Only neighbours in the queue are merged. A press between two moves keeps both, so the
        // press still finds the pointer where it was.
        queue.pop_back();
    }
    queue.push_back(std::move(fed));
}

void Input::Dispatch() {
    _primaryDown = _primaryUp = false;
    // Touches that ended last frame have been visible for that frame and go now, before new events
    // are applied.
    std::erase_if(_touches, IsOver);
    for (Touch& touch : _touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
    }
    while (!_queue.empty() && !MustWait(_queue.front())) {
        const Fed fed = std::move(_queue.front());
        _queue.pop_front();
        Apply(fed);
    }
}

Touch* Input::Find(int finger) {
    const auto found = std::ranges::find(_touches, finger, &Touch::Finger);
    return found == _touches.end() ? nullptr : &*found;
}

// Keeps a finger from changing twice where a frame could show only one change. If a press and its
// release are queued together, the release waits while the touch is `Began` and is applied in the
// next frame. Everything queued behind it waits too, which keeps the order.
bool Input::MustWait(const Fed& fed) {
    if (fed.Kind != Kind::Press && fed.Kind != Kind::Move && fed.Kind != Kind::Release) return false;
    const Touch* touch = Find(fed.Finger);
    return (touch && (touch->Phase == TouchPhase::Began || IsOver(*touch))) || (fed.Kind == Kind::Press && _primaryUp);
}

void Input::Apply(const Fed& fed) {
    Touch* touch = Find(fed.Finger);
    // Only the primary pointer presses widgets: its press begins a tap, and its release ends it.
    const bool beginsGesture = fed.Kind == Kind::Key || (fed.Kind == Kind::Press && _touches.empty());
    if (beginsGesture) _gestureTaken = false;
    // Worked out before the switch, because `Continue` forgets the primary finger when it lifts.
    _answeringGesture = beginsGesture || (fed.Kind == Kind::Release && touch && _primary == touch->Finger);
    switch (fed.Kind) {
        case Kind::Press:
            if (!touch) Begin(fed.Finger, fed.Position);
            break;
        case Kind::Move:
            if (touch && touch->Position != fed.Position) Continue(*touch, fed.Position, TouchPhase::Moved);
            // With no finger down this is the mouse hovering.
            if (_touches.empty()) _router.Move(_pointerPosition = fed.Position);
            break;
        case Kind::Release:
            if (touch) Continue(*touch, fed.Position, TouchPhase::Ended);
            break;
        case Kind::Cancel:
            for (Touch& each : _touches) {
                if (!IsOver(each)) Continue(each, each.Position, TouchPhase::Canceled);
            }
            break;
        case Kind::Wheel: _router.Wheel(fed.Position, fed.Notches); break;
        case Kind::Text: OnText.Raise(fed.Text); break;
        case Kind::Key: OnKey.Raise(fed.Key); break;
    }
    _answeringGesture = false;
}

void Input::Begin(int finger, Vec2 position) {
    _touches.push_back({finger, position});
    if (_touches.size() > 1) return;

    const bool repeats = Time::RealNow() - _lastTapTime < kDoubleTapSeconds &&
                         (position - _lastTap.Position).Length() < kDoubleTapDistance;
    // The first tap counts 1, a quick second one nearby 2 and a third 3. `_lastTap` starts with a
    // count of 0, so the very first tap can't be taken for a repeat.
    if (repeats) _touches.back().TapCount += _lastTap.TapCount;
    _lastTap = _touches.back();
    _lastTapTime = Time::RealNow();

    _primary = finger;
    _primaryDown = true;
    _pointerPosition = position;
    // A press outside the selected widget deselects it. This comes before the router's press, so
    // that a widget selected by its handler stays selected.
    if (_selected && _selected->Object() != PointerRouter::HandlerOf(PointerRouter::HitAt(position))) Select(nullptr);
    _router.Press(position);
}

void Input::Continue(Touch& touch, Vec2 position, TouchPhase phase) {
    // Adds up over the frame: moves from x = 10 to 14 and then to 20 give 10.
    touch.Delta = touch.Delta + position - touch.Position;
    touch.Position = position;
    touch.Phase = phase;
    if (_primary != touch.Finger) return;

    _pointerPosition = position;
    if (phase == TouchPhase::Moved) return _router.Move(position);
    // The state changes before the router runs, so handlers of the release see the primary pointer
    // as up.
    _primary.reset();
    _primaryUp = true;
    phase == TouchPhase::Ended ? _router.Release(position) : _router.Cancel();
}

}  // namespace narvelle
