#pragma once

#include "dialogue/UIDialogue.h"

namespace narvelle {

/// Beside the player on its object, brings a picture of the scene on stage and takes it off.
class UIDialogueCustom : public Component {
public:
    void OnBegin() override { _dialogue = Object()->GetComponent<UIDialogue>(); }
    void ShowImage(Image* image) { ShowImageAlone(*_dialogue, image); }
    static void HideImage(Image* image);
    /// Fades the picture in while the panels go.
    static void ShowImageAlone(UIDialogue& dialogue, Image* image);

private:
    Handle<UIDialogue> _dialogue;
};

}  // namespace narvelle
