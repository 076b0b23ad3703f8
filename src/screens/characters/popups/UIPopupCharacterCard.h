#pragma once

#include "platform/widgets/Label.h"
#include "ui/framework/UIPopup.h"

namespace narvelle {

class Character;
struct CharacterRate;

/// A character's portrait, description and rating.
class UIPopupCharacterCard : public UIPopup {
public:
    void OnCreate() override;
    using UIPopup::Show;
    /// Does not open for a character without an expression.
    void Show(Character* character);

    /// Fills that many stars, the last one in part.
    void UpdateRate(float value);
    /// Sends the rating that the player gave in the rating popup.
    void OnRate(int value);
    void onUpdated(const CharacterRate& rate);

    void ButtonPressedRate();
    void ButtonPressedSetAvatar();
    void ButtonPressedFontSize(bool isUp);
    void ClickShare();

private:
    friend Reflection<UIPopupCharacterCard>;

    void FetchRate();

    Handle<SceneObject> containerStar;
    Handle<Image> imageAvatar, imageAvatarCircle;
    Handle<Label> textTitle, textAverageRating, textDescription, textName, textButtonSetAvatar, textButtonRate;
    Handle<SceneObject> buttonRate, buttonSetAvatar, buttonFontUp, buttonFontDown;
    Character* _characterData = nullptr;
};

}  // namespace narvelle
