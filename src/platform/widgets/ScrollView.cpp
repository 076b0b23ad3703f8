/*
 * Scrolls by moving the content's anchored position within its parent's rectangle. Drags, the
 * wheel, gliding and ScrollIntoView go through MoveContent, which stops at the content's ends,
 * while SetPosition computes the place directly. OnLateFrame then brings the layout up to date,
 * glides, updates the scrollbar and reports a changed position. During a drag OnDrag moves the
 * content at once, and Glide only measures the speed for the release.
 */
#include "platform/widgets/ScrollView.h"

#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/reflect/Reflect.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Mask.h"

namespace narvelle {

namespace {

constexpr float kWheelStep = 120;
/// What is left of a glide's speed after a second.
constexpr float kSpeedKept = 0.05f;
constexpr float kSlowestGlide = 20;
/// Distances below this are rounding errors.
constexpr float kTiny = 0.01f;

}  // namespace

void ScrollView::OnCreate() {
    if (!content->Parent()->GetComponent<Mask>()) content->Parent()->Attach<Mask>();
    if (!scrollbar) return;
    scrollbar->OnValueChanged.Subscribe(this, [this](float value) { SetPosition(scrollbar->Axis(), value); });
}

void ScrollView::OnHide() {
    _dragging = false;
    StopMovement();
}

float ScrollView::Position(int axis) const {
    // Content that fits has no range to divide by, so it reports its start: left or top.
    if (Excess(axis) <= kTiny) return axis == 0 ? 0 : 1;
    // With an excess of 400 and 100 hidden before the view's lower edge, the position is 0.25.
    return std::clamp((View().Min[axis] - ContentRect().Min[axis]) / Excess(axis), 0.0f, 1.0f);
}

void ScrollView::SetPosition(int axis, float position) {
    // Changes still waiting in the layout would alter the lengths used below.
    Layout::Flush();
    StopMovement();
    if (Excess(axis) <= kTiny) return;
    Vec2 distance;
    distance[axis] = View().Min[axis] - Excess(axis) * std::clamp(position, 0.0f, 1.0f) - ContentRect().Min[axis];
    content->SetAnchoredPosition(content->AnchoredPosition() + distance);
}

void ScrollView::ScrollIntoView(ObjectArg item) {
    Layout::Flush();
    StopMovement();
    Transform toView;
    for (const SceneObject* object = item.Get(); object != content->Parent(); object = object->Parent()) {
        // An object that is not below the content's parent runs out of parents, and nothing moves.
        if (!object) return;
        toView = object->LocalTransform() * toView;
    }
    const Rect rect = toView.Bounds(item.Get()->LocalRect());
    Vec2 distance;
    for (const int axis : {0, 1}) {
        const auto [least, most] =
            std::minmax({View().Min[axis] - rect.Min[axis], View().Max()[axis] - rect.Max()[axis]});
        // Takes the shift nearest to 0. In a view from 0 to 100, an item from 120 to 150 gives
        // -120 and -50, so it moves by -50. An item that already spans the whole view stays put.
        distance[axis] = std::clamp(0.0f, least, most);
    }
    MoveContent(distance);
}

void ScrollView::MoveContent(Vec2 distance) {
    Vec2 position = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!_scrolls[axis]) continue;
        const float excess = Excess(axis);
        const float hidden = View().Min[axis] - ContentRect().Min[axis];
        const float wanted = hidden - distance[axis];
        // Content of 60 in a view of 100 has an excess of -40; with a pivot of 0.5 it starts 20
        // inside the view.
        const float allowed = excess > 0 ? std::clamp(wanted, 0.0f, excess) : excess * content->Pivot()[axis];
        // Reaching an end stops the glide on that axis only.
        if (allowed != wanted) _velocity[axis] = 0;
        if (std::abs(hidden - allowed) > kTiny) position[axis] += hidden - allowed;
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::Glide(float seconds) {
    constexpr float kSmoothing = 0.4f;
    if (_dragging && seconds > 0) {
        // Blends in 40% of the newest speed: from rest, 10 units in 0.01 seconds give 400. The
        // exchange makes a frame without movement count as 0, so holding still before the release
        // slows the glide.
        _velocity = _velocity + (std::exchange(_draggedThisFrame, {}) / seconds - _velocity) * kSmoothing;
        // Moving by nothing still applies the limits, in case the content's length has changed.
        return MoveContent({});
    }
    // The power makes the slowing independent of the frame rate: two half frames lose as much as
    // one whole.
    _velocity = _velocity * std::pow(kSpeedKept, seconds);
    if (!_inertia || Input::PrimaryDown() || _velocity.Length() < kSlowestGlide) StopMovement();
    MoveContent(_velocity * seconds);
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    // The content's ends must be where this frame's changes put them.
    Layout::Flush();
    Glide(Time::RealDelta());

    if (scrollbar) {
        const int axis = scrollbar->Axis();
        scrollbar->SetActive(Excess(axis) > kTiny);
        if (scrollbar->ActiveSelf()) scrollbar->Show(Position(axis), View().Size[axis] / ContentRect().Size[axis]);
    }
    const Vec2 position{Position(0), Position(1)};
    if (std::exchange(_reported, position) != position) OnValueChanged.Raise(position);
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    if (!content) return false;
    // The comparison serves as an index: 1, the vertical axis, when the drag is steeper than it is
    // wide, and 0 on a tie.
    const int axis = std::abs(direction.Y) > std::abs(direction.X);
    if (_scrolls[axis]) return true;
    // A drag that sets out askew still scrolls, unless a view further up runs that way.
    const auto* outer = Object()->Parent()->GetComponentInParent<ScrollView>();
    return _scrolls[1 - axis] && !(outer && outer->_scrolls[axis]);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    _draggedThisFrame = {};
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    Transform toWorld = content->Parent()->WorldTransform();
    // A distance must be turned and scaled but not shifted, so the origin is dropped.
    toWorld.Origin = {};
    const Vec2 distance = toWorld.Unapply(event.Delta).value_or(Vec2());
    _draggedThisFrame = _draggedThisFrame + distance;
    MoveContent(distance);
}

void ScrollView::OnEndDrag(const PointerEvent&) { _dragging = false; }

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!content || (!Vertical() && !Horizontal())) return PointerHandler::OnWheel(event);
    StopMovement();
    // A view that only runs sideways takes the ordinary wheel as well.
    const Vec2 notches = Vertical() ? event.Delta : Vec2{event.Delta.X - event.Delta.Y, 0};
    MoveContent(notches * -kWheelStep);
}

REFLECT(ScrollView) {
    FIELDS(content, OnValueChanged);
    OPTIONAL_FIELDS(scrollbar);
    PROPERTIES(Horizontal, Vertical, Inertia);
}

}  // namespace narvelle
