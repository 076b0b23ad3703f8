/*
 * Switches a toggle on a click and, through its group's list, switches the others off. SetGroup
 * keeps that list, and Switch carries out each change of state.
 */
#include "platform/widgets/Toggle.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

void Toggle::SetGroup(Handle<ToggleGroup> group) {
    // Leaving first also keeps a repeated call with the same group from listing the toggle twice.
    if (_group) std::erase(_group->_toggles, this);
    _group = group;
    if (!_group) return;
    std::erase(_group->_toggles, nullptr);
    _group->_toggles.emplace_back(this);
}

void Toggle::OnCreate() {
    Selectable::OnCreate();
    if (!_group) SetGroup(Object()->GetComponentInParent<ToggleGroup>());
    if (check) check->SetActive(_isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool mustStayOn = _isOn && _group && !_group->AllowSwitchOff;
    if (AcceptsInput() && !mustStayOn) SetIsOn(!_isOn);
}

void Toggle::Switch(bool on, bool notify) {
    // Before creation the state is only stored; OnCreate then applies it to the check.
    if (std::exchange(_isOn, on) == on || !IsCreated()) return;
    if (check) check->SetActive(on);
    if (on && _group) {
        // Runs over a copy, so a listener that calls SetGroup cannot invalidate the loop.
        for (const auto others = _group->_toggles; Toggle * other : others) {
            if (other && other != this) other->Switch(false, notify);
        }
    }
    if (notify) OnValueChanged.Raise(on);
}

REFLECT(Toggle, Selectable) {
    OPTIONAL_FIELDS(check, OnValueChanged);
    PROPERTIES(IsOn, Group);
}

}  // namespace narvelle
