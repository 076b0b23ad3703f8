/*
 * Asks the player to confirm a purchase and runs the caller's callback when the button is pressed.
 * Show stores the item and the callback, and ShowTerms draws the price and remembers the discount
 * behind it. The button compares that discount with the current one, so the callback runs only for
 * terms that the player has seen. The wish not to be asked again is saved for the item's type of
 * reward, and the caller checks it through IsSkippedFor.
 */
#include "screens/shop/UIPopupConfirmationBuyItem.h"

#include "content/SaveDataManager.h"
#include "core/CDebug.h"
#include "economy/shop/GameItem.h"
#include "economy/shop/GameItemDiscount.h"
#include "platform/reflect/Reflect.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"

namespace narvelle {
namespace {

// One key for each type of reward, so turning the question off for one item does so for all items
// of that type.
std::string SkipKey(const GameItem* item) { return Format("disable_popup_buy_{}", item->ValueType()); }

}  // namespace

bool UIPopupConfirmationBuyItem::IsSkippedFor(const GameItem* item) {
    return G::Save()->GetInteger(SkipKey(item)) != 0;
}

void UIPopupConfirmationBuyItem::OnCreate() {
    UIPopup::OnCreate();
    buttonOK->OnEventButtonPressed.Subscribe(this, [this] {
        // A discount that began or ended since would charge other than the button says.
        if (_currentGameItem->GetCurrentDiscount() != _shownDiscount) {
            // Nothing is bought on this press: the popup stays open with the new price and waits
            // for another.
            return ShowTerms(Localize("PanelGameShopConfirmation_OfferChanged"));
        }
        Hide();
        if (_callback) _callback();
    });
}

void UIPopupConfirmationBuyItem::Show(GameItem* item, Action callback) {
    _currentGameItem = item;
    _callback = std::move(callback);
    CDebug::Log("UIPopupConfirmationBuyItem show");
    textButtonPriceDuration->SetText(Localize("PanelGameShopConfirmation_ButtonPriceDuration"));
    textToggleDisablePopup->SetText(Localize("PanelGameShopConfirmation_ToggleDisablePopup"));
    Show();
    // Set without notifying, since this only shows the saved choice and should not pass for a tap
    // that saves it.
    toggleDisableConfirmation->SetIsOnWithoutNotify(IsSkippedFor(item));

    const bool isTicket = item->ValueType() == RewardType::VotingTicket;
    containerVotingTicket->SetActive(isTicket);
    // Must be settled before ShowTerms, which fills the tile only if it is active. Tickets show
    // their own picture instead.
    gameShopItem->SetActive(!isTicket);
    if (isTicket) {
        imageVotingTicket->SetSprite(G::UI()->atlasShopItem->GetSprite(G::UI()->GetFilenameByStory(item->ImageName())));
    }
    ShowTerms(Localize("PanelGameShopConfirmation_Desc"));
}

void UIPopupConfirmationBuyItem::ShowTerms(const std::string& question) {
    textDescription->SetText(question);
    _shownDiscount = _currentGameItem->GetCurrentDiscount();
    if (gameShopItem->ActiveSelf()) gameShopItem->InitStatic(_currentGameItem);
    textButtonPriceDuration->SetActive(_shownDiscount != nullptr);
    // Priced from the remembered discount and not from a second lookup, so the button's figure and
    // the later comparison rest on the same terms.
    const Price price = _currentGameItem->PriceUnder(_shownDiscount);
    buttonOK->SetText(Format("{} {}", Localize("PanelGameShopConfirmation_ButtonConfirm"), price.Value()));
    iconCurrency->SetSprite(G::UI()->GetSpriteCurrency(price.CurrencyType()));
}

void UIPopupConfirmationBuyItem::UI_ToggleConfirm(bool value) {
    CDebug::Log("UI_ToggleConfirm {}{}", value, _currentGameItem->ValueType());
    // Saved at once, whether or not the purchase is then confirmed; true is stored as 1 and false
    // as 0.
    G::Save()->SetInteger(SkipKey(_currentGameItem), value);
}

REFLECT(UIPopupConfirmationBuyItem, UIPopup) {
    FIELDS(textButtonPriceDuration, textToggleDisablePopup, buttonOK, textDescription, gameShopItem);
    FIELDS(containerVotingTicket, imageVotingTicket, iconCurrency, toggleDisableConfirmation);
    METHODS(UI_ToggleConfirm);
}

}  // namespace narvelle
