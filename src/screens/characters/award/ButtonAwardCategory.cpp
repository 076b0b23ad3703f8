/*
 * Fills an award category's tab and reports presses on it. A press changes nothing here: the
 * listener has to call SetIsActive, which stores the mark and swaps the frame.
 */
#include "screens/characters/award/ButtonAwardCategory.h"

#include "characters/Vote.h"
#include "platform/reflect/Reflect.h"
#include "screens/characters/CharacterPictures.h"

namespace narvelle {

void ButtonAwardCategory::Init(narvelle::Vote* vote, SpritePtr sprite) {
    // Gives a reused tab its normal frame again.
    SetIsActive(false);
    _vote = vote;
    imageCharacter->SetSprite(sprite ? std::move(sprite) : CharacterPictures::Icon("ThumbCharacter_anonymous"));
    textCategory->SetText(vote->Name());
}

void ButtonAwardCategory::SetIsActive(bool active) {
    _isActive = active;
    imageButton->SetSprite(CharacterPictures::Icon(active ? "buttonFrame-selected" : "buttonFrame-normal"));
}

void ButtonAwardCategory::UI_ButtonPressed() {
    // A tab that is already active raises nothing, so its category is not chosen twice.
    if (!_isActive) OnAwardCategorySelected.Raise(this);
}

REFLECT(ButtonAwardCategory) {
    FIELDS(imageCharacter, imageButton, textCategory);
    METHODS(UI_ButtonPressed);
}

}  // namespace narvelle
