/*
 * Makes four chapter scripts known to reflection under their shared base; the first two list an
 * image field as optional.
 */
#include "dialogue/scenes/PlainChapters.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

REFLECT(UIDialogueS01E01C02, UIDialoguePrefab) { OPTIONAL_FIELDS(imageUselessObject); }
REFLECT(UIDialogueS01E01C03, UIDialoguePrefab) { OPTIONAL_FIELDS(imageUselessObject); }
REFLECT(UIDialogueS01E01C04, UIDialoguePrefab) {}
REFLECT(UIDialogueS01E01C05, UIDialoguePrefab) {}

}  // namespace narvelle
