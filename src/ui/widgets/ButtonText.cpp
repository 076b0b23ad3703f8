/*
 * Finds its label among the children on creation, so SetText needs OnCreate first.
 */
#include "ui/widgets/ButtonText.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

void ButtonText::OnCreate() { _text = Object()->GetComponentInChildren<Label>(); }

REFLECT(ButtonText) {
    FIELDS(ID);
    METHODS(UI_ButtonPressed);
}

}  // namespace narvelle
