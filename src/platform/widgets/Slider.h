#pragma once

#include "platform/widgets/Selectable.h"

namespace narvelle {

/// A number that is chosen by pressing or dragging, from left to right.
class Slider : public Selectable {
public:
    /// Filled as far as the value.
    Handle<Image> fill;
    /// Travels over its parent's width, and takes the state sprites.
    Handle<SceneObject> handle;
    Event<float> OnValueChanged;

    float Value() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _min; }
    void SetMinValue(float min);
    float MaxValue() const { return _max; }
    void SetMaxValue(float max);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const { return _max > _min ? (Value() - _min) / (_max - _min) : 0; }

    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void ShowValue();

    float _value = 0;
    float _min = 0;
    float _max = 1;
};

}  // namespace narvelle
