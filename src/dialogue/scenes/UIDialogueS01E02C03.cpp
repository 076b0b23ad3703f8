/*
 * Bursts the scene's image and lets the script go on once the image has shrunk away.
 */
#include "dialogue/scenes/UIDialogueS01E02C03.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

void UIDialogueS01E02C03::UI_ShowBaam() { Burst(_imageBaam, 0.25f).OnComplete(dialogue->Continuation()); }

REFLECT(UIDialogueS01E02C03, UIDialoguePrefab) {
    FIELDS(_imageBaam);
    SCENE_ACTIONS(UI_ShowBaam);
}

}  // namespace narvelle
