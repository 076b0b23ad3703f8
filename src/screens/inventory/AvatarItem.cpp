/*
 * Shows an expression as a tile to buy or wear, or, with a null expression, as a way to the
 * gallery. Init sets the tile up, and RefreshSelected brings its mark, button face and label in
 * line with the player's avatar, again after a purchase. Wearing an expression goes through the
 * parent inventory panel, so that the former avatar's tile can lose its mark.
 */
#include "screens/inventory/AvatarItem.h"

#include "characters/CharacterManager.h"
#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"
#include "screens/inventory/UIPanelInventory.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UIImageExtension.h"

namespace narvelle {

void AvatarItem::Init(CharExpression* shown) {
    expression = shown;
    ID = shown ? shown->ID() : 0;
    avatarContainer->SetActive(shown != nullptr);
    changeAvatar->SetActive(shown == nullptr);
    // Comes before the return, as the last tile needs its button face and label too.
    RefreshSelected();
    if (!shown) return;

    iconNew->SetActive(shown->IsNew());
    imageSelected->SetSprite(G::UI()->atlasMain->GetSprite(Format("circleSteel_{}", shown->Character()->Type())));
    // Stands in until the sprite arrives, and stays if none does.
    imageCharacter->SetSprite(G::UI()->atlasMain->GetSprite("Icon_lock_locked"));
    shown->FetchSprite(Guard([this, shown](SpritePtr sprite) {
        // The tile may have been given another expression while this sprite was on its way.
        if (expression == shown && sprite) imageCharacter->SetSprite(sprite);
    }));
}

void AvatarItem::RefreshSelected() {
    // The first test keeps the last tile unmarked when the player has no avatar, since both
    // pointers are then null.
    _isSelected = expression && expression == G::Player()->Avatar();
    imageSelected->SetActive(_isSelected);
    imageBackground->SetActive(!_isSelected);
    SetButtonImage(_isSelected);
    SetBtnLabel();
}

void AvatarItem::SetBtnLabel() {
    // An unbought expression without a currency shows no price and is labelled like a bought one.
    const bool forSale = expression && !expression->Bought() && expression->CurrencyType() != CurrencyType::None;
    textButton->SetActive(!forSale);
    textPrice->SetActive(forSale);
    currencyImage->SetActive(forSale);
    if (forSale) {
        textPrice->SetText(ToText(expression->Price()));
        currencyImage->SetSprite(G::UI()->GetSpriteCurrency(expression->CurrencyType()));
    } else if (expression) {
        textButton->SetText(Localize(_isSelected ? "ButtonExpression_Selected" : "ButtonExpression_Unselected"));
    } else {
        textButton->SetText(Localize("ButtonExpression_ChangeAvatar"));
    }
}

void AvatarItem::SetButtonImage(bool selected) {
    const SpritePtr face = UIImageExtension::Skinned(selected ? selectedBtn : unselectedBtn);
    setBtnImg->SetSprite(face);
    setBtn->SetSpriteState({face, UIImageExtension::Skinned(selectedBtn), face});
}

void AvatarItem::ClickSetBtn() {
    // The tile already worn matches no branch, so its press does nothing.
    if (!expression) {
        G::UI()->ChangeState(StateMenu::characterGallery);
    } else if (!expression->Bought()) {
        if (G::Character()->BuyExpression(ID)) RefreshSelected();
    } else if (!_isSelected) {
        expression->FetchSprite(Guard([this, chosen = expression](SpritePtr) { BecomeAvatar(chosen); }));
    }
}

void AvatarItem::BecomeAvatar(CharExpression* chosen) {
    G::Player()->ChangeAvatar(chosen);
    // The tile has to sit below a UIPanelInventory, as the result is used untested.
    UIPanelInventory* inventory = Object()->GetComponentInParent<UIPanelInventory>();
    inventory->AvatarsRefreshSelectedStatus();
    inventory->PreviewExpression(nullptr);
    G::UI()->UpdatePanelStatusPlayer();
    if (G::UI()->currentStateMenu == StateMenu::characterGallery) G::UI()->ChangeState(StateMenu::home);
}

void AvatarItem::ClickAvatarBtn() {
    expression->FetchSprite(Guard(
        [this](SpritePtr sprite) { Object()->GetComponentInParent<UIPanelInventory>()->PreviewExpression(sprite); }));
}

REFLECT(AvatarItem, ButtonImage) {
    FIELDS(avatarContainer, changeAvatar, iconNew, imageBackground, imageSelected, imageCharacter);
    FIELDS(setBtn, setBtnImg, textButton, textPrice, currencyImage, selectedBtn, unselectedBtn);
    METHODS(ClickSetBtn, ClickAvatarBtn);
}

}  // namespace narvelle
