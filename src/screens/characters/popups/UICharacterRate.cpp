/*
 * Lets the player pick a number of stars and raises OnRate with it on submit. Show starts with no
 * stars and no submit button; a star press stores the count and brings the button in, so a value
 * left from an earlier rating is not sent again.
 */
#include "screens/characters/popups/UICharacterRate.h"

#include "characters/Character.h"
#include "platform/reflect/Reflect.h"
#include "screens/characters/CharacterPictures.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"

namespace narvelle {

void UICharacterRate::Show(Character* character) {
    textRatingName->SetText(character->Name());
    textTopBanner->SetText(Localize("UIPopupCharRate_TopBanner"));
    textButtonSubmit->SetText(Localize("UIPopupCharRate_ButtonSubmit"));
    CharacterPictures::ShowPortrait(imageRatingAvatar, imageRatingAvatarCircle, character);
    LightStars(0);
    Show();
}

void UICharacterRate::UI_ButtonStarPressed(int value) {
    _rateValue = value + 1;
    LightStars(_rateValue);
}

void UICharacterRate::LightStars(int count) {
    buttonSubmit->SetActive(count > 0);
    // With count 3, the first three stars see 3, 2 and 1 and light up; the next sees 0 and gets
    // the min icon.
    for (Image* star : arrayButtonStar) {
        star->SetSprite(G::UI()->GetSkinSprite(count-- > 0 ? "icon_starrate_max" : "icon_starrate_min"));
    }
}

void UICharacterRate::UI_ButtonSubmitPressed() {
    OnRate.Raise(_rateValue);
    Hide();
}

REFLECT(UICharacterRate, UIPopup) {
    FIELDS(imageRatingAvatar, imageRatingAvatarCircle, textTopBanner, textRatingName, textButtonSubmit);
    FIELDS(buttonSubmit, arrayButtonStar);
    METHODS(UI_ButtonStarPressed, UI_ButtonSubmitPressed);
}

}  // namespace narvelle
