/*
 * Gives the stage to a picture, which fades in over 0.75 seconds while the player hides its
 * characters, and fades it out again.
 */
#include "dialogue/scenes/UIDialogueCustom.h"

#include "platform/reflect/Reflect.h"
#include "platform/widgets/Image.h"
#include "ui/widgets/UIAnimation.h"

namespace narvelle {

void UIDialogueCustom::ShowImageAlone(UIDialogue& dialogue, Image* image) {
    UIAnimation::ActivateAndFadeIn(image, 0.75f);
    dialogue.HideAllCharacter();
}

void UIDialogueCustom::HideImage(Image* image) { UIAnimation::FadeOutAndDeactivate(image); }

REFLECT(UIDialogueCustom) {}

}  // namespace narvelle
