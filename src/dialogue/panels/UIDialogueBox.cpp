/*
 * Registers the component for reflection; it has no fields to list.
 */
#include "dialogue/panels/UIDialogueBox.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

REFLECT(UIDialogueBox) {}

}  // namespace narvelle
