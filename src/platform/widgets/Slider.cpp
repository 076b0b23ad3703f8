/*
 * Keeps a number and its range, and mirrors them in the fill and the handle. A press or drag
 * becomes a share of the track's width, then a value for SetValue, which redraws before it raises
 * the event.
 */
#include "platform/widgets/Slider.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

// Limited when it is read, so that a template may give the value before the range.
float Slider::Value() const { return std::max(_min, std::min(_value, _max)); }

void Slider::SetValue(float value) {
    const float before = Value();
    SetValueWithoutNotify(value);
    // Limited values are compared: in a range of 0 to 1, going from 1 to 5 stores 5 but raises
    // nothing.
    if (Value() != before && IsCreated()) OnValueChanged.Raise(Value());
}

void Slider::SetValueWithoutNotify(float value) {
    _value = value;
    ShowValue();
}

void Slider::SetMinValue(float min) {
    _min = min;
    ShowValue();
}

void Slider::SetMaxValue(float max) {
    _max = max;
    ShowValue();
}

void Slider::OnCreate() {
    // Has to come before the base's OnCreate, which would otherwise pick the first image on or
    // below the slider.
    if (!targetImage && handle) targetImage = handle->GetComponent<Image>();
    if (fill) fill->SetFillMethod(FillMethod::horizontal);
    Selectable::OnCreate();
    // ShowValue does nothing until the base has marked the control as created.
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const SceneObject* track = handle ? handle->Parent() : Object();
    const auto point = track->WorldTransform().Unapply(event.Position);
    const Rect rect = track->LocalRect();
    if (!AcceptsInput() || !point || rect.Size.X <= 0) return;
    // With a range of 10 to 20, a press a quarter along the track gives 12.5, and one beyond its
    // end gives 20.
    SetValue(std::lerp(_min, _max, std::clamp((point->X - rect.Min.X) / rect.Size.X, 0.0f, 1.0f)));
}

void Slider::ShowValue() {
    if (!IsCreated()) return;
    const float share = NormalizedValue();
    if (fill) fill->SetFillAmount(share);
    if (handle) handle->SetAnchors({share, handle->AnchorMin().Y}, {share, handle->AnchorMax().Y});
}

REFLECT(Slider, Selectable) {
    OPTIONAL_FIELDS(fill, handle, OnValueChanged);
    PROPERTIES(Value, MinValue, MaxValue);
}

}  // namespace narvelle
