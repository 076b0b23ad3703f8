#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/widgets/ButtonImage.h"

namespace narvelle {

class CharExpression;

/// One expression of the avatar tab, or the tab's last tile, which leads to the gallery.
class AvatarItem : public ButtonImage {
public:
    /// Null makes it the last tile.
    void Init(CharExpression* shown);
    /// Marks it when its expression is the avatar.
    void RefreshSelected();
    bool IsSelected() const { return _isSelected; }
    void ClickSetBtn();
    void ClickAvatarBtn();

private:
    friend Reflection<AvatarItem>;

    void SetBtnLabel();
    void SetButtonImage(bool selected);
    void BecomeAvatar(CharExpression* chosen);

    Handle<SceneObject> avatarContainer;
    Handle<SceneObject> changeAvatar;
    Handle<SceneObject> iconNew;
    Handle<Image> imageBackground;
    Handle<Image> imageSelected;
    Handle<Image> imageCharacter;
    Handle<Button> setBtn;
    Handle<Image> setBtnImg;
    Handle<Label> textButton;
    Handle<Label> textPrice;
    Handle<Image> currencyImage;
    SpritePtr selectedBtn;
    SpritePtr unselectedBtn;
    CharExpression* expression = nullptr;
    bool _isSelected = false;
};

}  // namespace narvelle
