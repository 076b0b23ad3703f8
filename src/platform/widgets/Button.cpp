#include "platform/widgets/Button.h"

#include "platform/base/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace narvelle {

void Button::OnPointerClick(const PointerEvent&) {
    if (!AcceptsInput()) return;
    // A log of what was pressed, and in which order, is what a report of a fault most often lacks.
    Log::Info("Clicked {}", Object()->Name());
    OnClick.Raise();
}

REFLECT(Button, Selectable) { FIELDS(OnClick); }

}  // namespace narvelle
