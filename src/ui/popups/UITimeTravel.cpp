/*
 * Offers time travel for currency or for an advert. ShowPopup takes the price from the active item
 * and keeps the caller's action; both ways of getting it meet in BuyTimeTravel. The close button
 * and a completed purchase alike end in Hide, which runs that action before the popup closes.
 */
#include "ui/popups/UITimeTravel.h"

#include "core/CDebug.h"
#include "economy/active_items/ActiveItemManager.h"
#include "platform/reflect/Reflect.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "services/AdsManager.h"
#include "services/ThirdPartyManager.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"

namespace narvelle {

void UITimeTravel::OnCreate() {
    UIPopup::OnCreate();
    buttonBuy->OnClick.Subscribe(this, &UITimeTravel::ButtonPressedBuy);
    buttonWatchAds->OnClick.Subscribe(this, &UITimeTravel::ButtonPressedWatchAds);
    buttonClose->OnClick.Subscribe(this, &UITimeTravel::Hide);
}

void UITimeTravel::ShowPopup(Action onProceed) {
    _onProceed = std::move(onProceed);
    const ActiveItem* item = G::ActiveItem()->getTimeTravelActiveItem();
    // Without an item the last known price stands, at first 5, and the icon falls back to VadUzid.
    if (item) timeTravelPriceInVadUzid = item->Price();
    timeTravelPriceText->SetText(ToText(timeTravelPriceInVadUzid));
    imagePrice->SetSprite(G::UI()->GetSpriteCurrency(item ? item->CurrencyType() : CurrencyType::VadUzid));
    // Must follow the price, which the description quotes.
    UpdateLocalization();
    if (isAnimating) Reset();  // it is wanted back before it has gone
    Show();
}

void UITimeTravel::UpdateLocalization() {
    timeTravelDescription->SetText(Localize("UIPopupTimeTravel_Desc", timeTravelPriceInVadUzid));
    textBuy->SetText(Localize("UIPopupTimeTravel_ButtonOK"));
    textWatchAds->SetText(Localize("UIPopupTimeTravel_ButtonCancel"));
}

void UITimeTravel::BuyTimeTravel(bool pay) {
    // The activation itself tells a player who is short of the item's currency.
    if (G::ActiveItem()->Activate(kTimeTravelEvent, !pay) || !pay) Hide();
}

void UITimeTravel::ButtonPressedWatchAds() {
    G::ThirdParty()->Ads()->ShowRewardedAds(Guard([this](AdResult result) {
        if (result == AdResult::Finished) return BuyTimeTravel(false);
        CDebug::Log("ads skipped or failed, result: {}", result);
    }));
}

void UITimeTravel::Hide() {
    // A second press during the closing animation stops here, so the action doesn't run twice.
    if (isAnimating || !isActive) return;
    // The local copy stays alive even if the action opens this popup again and replaces
    // _onProceed.
    if (const Action proceed = _onProceed) proceed();
    UIPopup::Hide();
}

void UITimeTravel::HideFinish() {
    // Dropped once closed, so the action can't carry over to a later opening.
    _onProceed = nullptr;
    UIPopup::HideFinish();
}

REFLECT(UITimeTravel, UIPopup) {
    FIELDS(timeTravelDescription, timeTravelPriceText, imagePrice, textBuy, textWatchAds);
    FIELDS(buttonBuy, buttonWatchAds, buttonClose);
}

}  // namespace narvelle
