#include "platform/widgets/Button.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

void Button::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) OnClick.Raise();
}

REFLECT(Button, Selectable) { FIELDS(OnClick); }

}  // namespace narvelle
