/*
 * Shows a dialogue line's picture in large, with buttons for the speaker's card, for buying the
 * expression and for wearing it. Show looks the expression up by the sprite's name, and
 * RefreshButtons derives the buy and set buttons from its state, again after a purchase or a
 * change of avatar. The button handlers ignore presses while the base class is closing the
 * preview.
 */
#include "screens/characters/previews/PreviewAvatarExpressionStory.h"

#include "characters/CharacterManager.h"
#include "core/CDebug.h"
#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"
#include "screens/inventory/UIPanelInventory.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/status/UIPanelFloatingMainMenu.h"
#include "ui/status/UIStatus.h"

namespace narvelle {

void PreviewAvatarExpressionStory::Show(DialogueNodePtr data) {
    const SpritePtr sprite = data->sprites.at(data->commentIndex);
    // Returns before dataDialogue is replaced, so a preview already open keeps its own line.
    if (!sprite) return;
    dataDialogue = std::move(data);
    PreviewAvatarExpression::Show(sprite);
    textCharacterBuy->SetText(Localize("UIPopupNotEnoughCurrency_GoToShopButton", ""));
    textCharacterCard->SetText(Localize("Button_SeeCharacterCard"));
    textCharacterSet->SetText(Localize("UIPopupCharCustom_ButtonSet"));
    expression = G::Character()->GetExpressionByAssetName(sprite->Name());
    // The card handler passes this same lookup on untested, so the button is there only when it
    // finds someone.
    buttonCharacterCard->SetActive(G::Character()->GetCharacterByFirstName(dataDialogue->tag) != nullptr);
    RefreshButtons();
}

bool PreviewAvatarExpressionStory::CanBeSet() const {
    return expression && expression->Bought() && expression != G::Player()->Avatar();
}

void PreviewAvatarExpressionStory::RefreshButtons() {
    // Buying needs an unbought expression and setting a bought one, so the two buttons never show
    // together; a null expression gets neither.
    const bool forSale = expression && !expression->Bought();
    buttonCharacterBuy->SetActive(forSale);
    buttonCharacterSet->SetActive(CanBeSet());
    if (!forSale) return;
    iconPrice->SetSprite(G::UI()->GetSpriteCurrency(expression->CurrencyType()));
    textPrice->SetText("x" + FormatN(expression->Price()));
}

void PreviewAvatarExpressionStory::ButtonCharacterCardPressed() {
    if (!isAnimating) G::Popup()->ShowCharacterCard(G::Character()->GetCharacterByFirstName(dataDialogue->tag));
}

void PreviewAvatarExpressionStory::ButtonCharacterBuyPressed() {
    if (isAnimating) return;
    CDebug::Log("buy expression {}", expression->ID());
    G::Popup()->AddPopup({.type = PopupType::Confirmation,
                          .sDescription = Localize("UIPopupCharCustom_AreYouSureBuyExpression"),
                          .sOptionYES = Localize("UIDialogue_Exit_Yes"),
                          .sOptionNO = Localize("UIDialogue_Exit_No"),
                          .callback = Guard([this] { BuyExpression(); })});
}

void PreviewAvatarExpressionStory::BuyExpression() {
    // Runs later, from the confirmation popup, so the expression is tested again.
    if (expression && G::Character()->BuyExpression(expression->ID())) RefreshButtons();
}

void PreviewAvatarExpressionStory::ButtonCharacterSetPressed() {
    if (isAnimating || !CanBeSet()) return;
    // The avatar changes only once the sprite has been fetched. The choice is captured, as another
    // Show may replace expression in the meantime.
    expression->FetchSprite(Guard([this, chosen = expression](SpritePtr) { BecomeAvatar(chosen); }));
}

void PreviewAvatarExpressionStory::BecomeAvatar(CharExpression* chosen) {
    G::Player()->ChangeAvatar(chosen);
    // Without a floating menu there are no inventory tiles to mark.
    if (UIPanelFloatingMainMenu* menu = G::Popup()->floatingMainMenu) {
        menu->panelStatus->panelInventory->AvatarsRefreshSelectedStatus();
    }
    G::UI()->UpdatePanelStatusPlayer();
    RefreshButtons();
    G::Popup()->ShowNotifcationBanner(Localize("UIPopupCharCustom_SuccessDesc"));
}

REFLECT(PreviewAvatarExpressionStory, PreviewAvatarExpression) {
    FIELDS(iconPrice, buttonCharacterCard, buttonCharacterBuy, buttonCharacterSet);
    FIELDS(textCharacterCard, textCharacterBuy, textCharacterSet, textPrice);
    METHODS(ButtonCharacterCardPressed, ButtonCharacterBuyPressed, ButtonCharacterSetPressed);
}

}  // namespace narvelle
