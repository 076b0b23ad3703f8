/*
 * Turns a value and a visible share into the handle's anchors, and a pointer position back into a
 * value. A press has to record the grip before it runs the drag code, which subtracts it.
 */
#include "platform/widgets/Scrollbar.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

void Scrollbar::Show(float value, float share) {
    constexpr float kShortestHandle = 0.1f;
    _value = std::clamp(value, 0.0f, 1.0f);
    _share = std::clamp(share, kShortestHandle, 1.0f);
    Vec2 min{0, 0};
    Vec2 max{1, 1};
    // The handle's start can travel only 1 - share: value 0.5 with share 0.2 puts it from 0.4 to
    // 0.6.
    min[Axis()] = _value * (1 - _share);
    max[Axis()] = min[Axis()] + _share;
    handle->SetAnchors(min, max);
    handle->SetSizeDelta({});
    handle->SetAnchoredPosition({});
}

float Scrollbar::TrackPosition(Vec2 worldPoint) const {
    const SceneObject& track = *handle->Parent();
    const Vec2 point = track.WorldTransform().Unapply(worldPoint).value_or(Vec2());
    return (point - track.LocalRect().Min)[Axis()] / std::max(track.Size()[Axis()], 1.0f);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    _grip = TrackPosition(event.Position) - _value * (1 - _share);
    // A press beside the handle takes it by its middle.
    if (_grip < 0 || _grip > _share) _grip = _share / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // A full share leaves no travel, and the division below would be by zero.
    if (_share >= 1) return;
    Show((TrackPosition(event.Position) - _grip) / (1 - _share), _share);
    OnValueChanged.Raise(_value);
}

REFLECT(Scrollbar) {
    FIELDS(handle, OnValueChanged);
    PROPERTIES(Value);
}

}  // namespace narvelle
