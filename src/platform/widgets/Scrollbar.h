#pragma once

#include "platform/input/PointerHandler.h"
#include "platform/scene/SceneObject.h"

namespace narvelle {

/// Shows which part of a scroll view's content is in view, and can be dragged. It runs along its longer side.
class Scrollbar : public Component, public PointerHandler {
public:
    /// Stretched over a part of its parent.
    Handle<SceneObject> handle;
    /// Raised when the player moves it.
    Event<float> OnValueChanged;

    /// 0 at the left or the bottom, 1 at the right or the top.
    float Value() const { return _value; }
    int Axis() const { return Object()->Size().Y > Object()->Size().X; }
    /// `share` is the part of the content that is in view.
    void Show(float value, float share);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    /// From 0 to 1 along the track.
    float TrackPosition(Vec2 worldPoint) const;

    float _value = 0;
    float _share = 1;
    float _grip = 0;  ///< where the handle is held, from its start
};

}  // namespace narvelle
