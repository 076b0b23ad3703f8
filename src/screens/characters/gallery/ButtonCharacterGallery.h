#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

class Character;

/// A character's tile that can be pressed.
class ButtonCharacterGallery : public Component {
public:
    void Init(const Character* character);
    void UI_Pressed();

    /// With the character's id.
    Event<int> OnCharacterPressed;
    /// With `indexDialogue`.
    Event<int> OnCharacterDialoguePressed;
    bool isActive = false;
    int indexDialogue = 0;

private:
    friend Reflection<ButtonCharacterGallery>;

    Handle<Image> imageCharacter;
    Handle<Image> imageCharacterCircle;
    Handle<Label> textName;
    int _characterID = 0;
};

}  // namespace narvelle
