/*
 * Finds the first toggle that is on, in the order in which they joined through Toggle::SetGroup,
 * passing over null handles.
 */
#include "platform/widgets/ToggleGroup.h"

#include "platform/reflect/Reflect.h"
#include "platform/widgets/Toggle.h"

namespace narvelle {

Toggle* ToggleGroup::ActiveToggle() const {
    const auto found = std::ranges::find_if(_toggles, [](const Toggle* toggle) { return toggle && toggle->IsOn(); });
    return found == _toggles.end() ? nullptr : found->Get();
}

REFLECT(ToggleGroup) { FIELDS(AllowSwitchOff); }

}  // namespace narvelle
