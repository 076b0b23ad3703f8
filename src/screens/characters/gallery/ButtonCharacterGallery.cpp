/*
 * Fills a tile with a character's name and portrait, and answers a press with two events, one
 * carrying the character's id and one the dialogue index.
 */
#include "screens/characters/gallery/ButtonCharacterGallery.h"

#include "characters/Character.h"
#include "platform/reflect/Reflect.h"
#include "screens/characters/CharacterPictures.h"

namespace narvelle {

void ButtonCharacterGallery::Init(const Character* character) {
    SetActive(true);
    isActive = true;
    _characterID = character->ID();
    textName->SetText(character->Name());
    CharacterPictures::ShowPortrait(imageCharacter, imageCharacterCircle, character);
}

void ButtonCharacterGallery::UI_Pressed() {
    // Presses do nothing until Init has set the flag, so no event goes out with the id still at 0.
    if (!isActive) return;
    OnCharacterPressed.Raise(_characterID);
    OnCharacterDialoguePressed.Raise(indexDialogue);
}

REFLECT(ButtonCharacterGallery) {
    FIELDS(imageCharacter, imageCharacterCircle, textName, indexDialogue);
    METHODS(UI_Pressed);
}

}  // namespace narvelle
