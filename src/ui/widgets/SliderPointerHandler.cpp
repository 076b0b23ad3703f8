/*
 * Turns pointer presses into a held flag and an event. The flag is set inside the event's
 * argument, so a listener that asks Touched() already gets the new value.
 */
#include "ui/widgets/SliderPointerHandler.h"

#include "core/CDebug.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

void SliderPointerHandler::OnPointerDown(const PointerEvent&) {
    CDebug::LogError("Slider : {} was touched !!!", Object());
    OnTouched.Raise(_touched = true);
}

void SliderPointerHandler::OnPointerUp(const PointerEvent&) {
    CDebug::LogError("Slider : {} was untouched !!!", Object());
    OnTouched.Raise(_touched = false);
}

REFLECT(SliderPointerHandler) { PROPERTIES(Touched); }

}  // namespace narvelle
