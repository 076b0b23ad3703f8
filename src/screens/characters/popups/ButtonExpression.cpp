/*
 * Shows one expression with its price or its selected state, and handles buying it, wearing it and
 * previewing it. Init fills the button, and SetBtnLabel picks the face: a price while the
 * expression must still be bought, otherwise whether it is the player's avatar. ClickSetBtn
 * follows the same test, so the action matches the label.
 */
#include "screens/characters/popups/ButtonExpression.h"

#include "characters/CharacterManager.h"
#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"
#include "screens/characters/CharacterPictures.h"
#include "screens/characters/popups/UICharacterCustomize.h"
#include "screens/characters/popups/UIPopupCharacterCard.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/widgets/UIImageExtension.h"

namespace narvelle {
namespace {

// An expression without a currency is free and counts as usable without being bought.
bool IsUsable(const CharExpression* expression) {
    return expression->Bought() || expression->CurrencyType() == CurrencyType::None;
}

// The avatar changes first, so that the marks in the popup and the status panel are refreshed with
// the new one.
void BecomeAvatar(CharExpression* expression) {
    G::Player()->ChangeAvatar(expression);
    G::Popup()->popupCharacterCustomize->Hide();
    G::Popup()->popupCharacterCustomize->RefreshSelectedStatus();
    G::UI()->UpdatePanelStatusPlayer();
    // Only a change made from the gallery closes the character's card and returns home; elsewhere
    // the player stays where they are.
    if (G::UI()->currentStateMenu != StateMenu::characterGallery) return;
    if (UIPopupCharacterCard* card = G::Popup()->popupCharacterCard; card && card->isActive) card->Hide();
    G::UI()->ChangeState(StateMenu::home);
}

}  // namespace

void ButtonExpression::Init(CharExpression* shown, const BtnExpressionInitData& data) {
    expression = shown;
    ID = shown->ID();
    iconNew->SetActive(shown->IsNew());
    CharacterPictures::ShowExpression(imageCharacter, shown);
    imageSelected->SetSprite(CharacterPictures::Ring(shown->Character()));
    SetBtnLabel(shown, data);
    SetActive(true);
}

void ButtonExpression::SetBtnLabel(const CharExpression* shown, const BtnExpressionInitData& data) {
    if (IsUsable(shown)) return SetExpressionUsableLabel(shown->ID());
    const CurrencyType currency = shown->CurrencyType();
    SetButtonFace(false);
    btnLabel->SetText(ToText(shown->Price()));
    // Every currency but money gets the other icon here, and the next line hides the image unless
    // the currency is one of the two.
    currencyImage->SetSprite(currency == CurrencyType::Money ? data.cash_icon : data.vaduzid_icon);
    currencyImage->SetActive(currency == CurrencyType::Money || currency == CurrencyType::VadUzid);
}

void ButtonExpression::SetExpressionUsableLabel(int expressionID) {
    const CharExpression* avatar = G::Player()->Avatar();
    // With no avatar set, the expression is shown as unselected.
    avatar && avatar->ID() == expressionID ? SetSelected() : SetUnselected();
}

void ButtonExpression::ShowUsable(bool selected) {
    SetButtonFace(selected);
    btnLabel->SetText(Localize(selected ? "ButtonExpression_Selected" : "ButtonExpression_Unselected"));
    currencyImage->SetActive(false);
}

void ButtonExpression::SetButtonFace(bool selected) {
    imageSelected->SetActive(selected);
    setBtnImg->SetSprite(UIImageExtension::Skinned(selected ? selectedBtn : unselectedBtn));
}

void ButtonExpression::ClickSetBtn() {
    if (!IsUsable(expression)) {
        // Buying does not put the expression on: the button turns to unselected, and a second
        // press wears it. If the purchase fails, the price stays.
        if (G::Character()->BuyExpression(ID)) SetUnselected();
    } else if (expression != G::Player()->Avatar()) {
        // The avatar changes only once the picture has arrived. The expression is captured by
        // value, because Init may give this button another one in the meantime.
        expression->FetchSprite(Guard([chosen = expression](SpritePtr) { BecomeAvatar(chosen); }));
    }
}

// Previewing works for expressions not yet bought, and changes neither the avatar nor the button.
void ButtonExpression::ClickAvatarBtn() {
    expression->FetchSprite(
        Guard([](SpritePtr sprite) { G::Popup()->popupCharacterCustomize->PreviewExpression(std::move(sprite)); }));
}

REFLECT(ButtonExpression, ButtonImage) {
    FIELDS(iconNew, imageSelected, imageCharacter, setBtnImg, currencyImage, btnLabel, selectedBtn, unselectedBtn);
    METHODS(ClickSetBtn, ClickAvatarBtn);
}

}  // namespace narvelle
