/*
 * Registers the component for reflection, with no fields or methods listed.
 */
#include "platform/dialogue_tree/DialogueAssign.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

REFLECT(DialogueAssign) {}

}  // namespace narvelle
