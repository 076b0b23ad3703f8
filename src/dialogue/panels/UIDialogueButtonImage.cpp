/*
 * Extends an option with a picture: the inherited button and the picture's own button report the
 * same index to the same callback.
 */
#include "dialogue/panels/UIDialogueButtonImage.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

void UIDialogueButtonImage::Init(const DialogueNode& node, int index, Callback callback) {
    UIDialogueButton::Init(node, index, callback);
    ReportPresses(buttonImage, callback);
    imageButton->SetSprite(node.sprites.at(index));
}

REFLECT(UIDialogueButtonImage, UIDialogueButton) { FIELDS(buttonImage, imageButton); }

}  // namespace narvelle
