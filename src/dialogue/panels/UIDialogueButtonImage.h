#pragma once

#include "dialogue/panels/UIDialogueButton.h"

namespace narvelle {

/// An option with a picture, which takes the press as well.
class UIDialogueButtonImage : public UIDialogueButton {
public:
    void Init(const DialogueNode& node, int index, Callback callback) override;

    Handle<Button> buttonImage;
    Handle<Image> imageButton;
};

}  // namespace narvelle
