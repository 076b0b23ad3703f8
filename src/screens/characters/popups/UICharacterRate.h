#pragma once

#include "platform/widgets/Label.h"
#include "ui/framework/UIPopup.h"

namespace narvelle {

class Character;

/// Asks for a character's stars, and hands them to the card.
class UICharacterRate : public UIPopup {
public:
    using UIPopup::Show;
    void Show(Character* character);
    /// The value is the star's index, from 0.
    void UI_ButtonStarPressed(int value);
    void UI_ButtonSubmitPressed();

    /// With the number of stars.
    Event<int> OnRate;

private:
    friend Reflection<UICharacterRate>;

    void LightStars(int count);

    Handle<Image> imageRatingAvatar, imageRatingAvatarCircle;
    Handle<Label> textTopBanner, textRatingName, textButtonSubmit;
    Handle<SceneObject> buttonSubmit;
    std::vector<Handle<Image>> arrayButtonStar;
    int _rateValue = 0;
};

}  // namespace narvelle
