#pragma once

#include "platform/widgets/Selectable.h"
#include "platform/widgets/ToggleGroup.h"

namespace narvelle {

/// A control that a tap switches on or off.
class Toggle : public Selectable {
public:
    /// Active while the toggle is on.
    Handle<SceneObject> check;
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Switch(on, true); }
    void SetIsOnWithoutNotify(bool on) { Switch(on, false); }
    /// By default the nearest one above the object when that is made.
    Handle<ToggleGroup> Group() const { return _group; }
    void SetGroup(Handle<ToggleGroup> group);

    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Switch(bool on, bool notify);

    bool _isOn = false;
    Handle<ToggleGroup> _group;
};

}  // namespace narvelle
