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

std::string SkipKey(const GameItem* item) { return Format("disable_popup_buy_{}", item->ValueType()); }

}  // namespace

bool UIPopupConfirmationBuyItem::IsSkippedFor(const GameItem* item) {
    return G::Save()->GetInteger(SkipKey(item)) != 0;
}

void UIPopupConfirmationBuyItem::OnCreate() {
    UIPopup::OnCreate();
    buttonOK->OnEventButtonPressed.Subscribe(this, [this] {
        Hide();
        if (_callback) _callback();
    });
}

void UIPopupConfirmationBuyItem::Show(GameItem* item, Action callback) {
    _currentGameItem = item;
    _callback = std::move(callback);
    CDebug::Log("UIPopupConfirmationBuyItem show");
    textButtonPriceDuration->SetText(Localize("PanelGameShopConfirmation_ButtonPriceDuration"));
    textDescription->SetText(Localize("PanelGameShopConfirmation_Desc"));
    textToggleDisablePopup->SetText(Localize("PanelGameShopConfirmation_ToggleDisablePopup"));
    Show();
    toggleDisableConfirmation->SetIsOnWithoutNotify(IsSkippedFor(item));

    const bool isTicket = item->ValueType() == RewardType::VotingTicket;
    containerVotingTicket->SetActive(isTicket);
    gameShopItem->SetActive(!isTicket);
    if (isTicket) {
        imageVotingTicket->SetSprite(G::UI()->atlasShopItem->GetSprite(G::UI()->GetFilenameByStory(item->ImageName())));
    } else {
        gameShopItem->InitStatic(item);
    }

    const GameItemDiscount* discount = item->GetCurrentDiscount();
    textButtonPriceDuration->SetActive(discount != nullptr);
    buttonOK->SetText(Format("{} {}", Localize("PanelGameShopConfirmation_ButtonConfirm"),
                             discount ? discount->Price() : item->Price()));
    iconCurrency->SetSprite(G::UI()->GetSpriteCurrency(discount ? discount->CurrencyType() : item->CurrencyType()));
}

void UIPopupConfirmationBuyItem::UI_ToggleConfirm(bool value) {
    CDebug::Log("UI_ToggleConfirm {}{}", value, _currentGameItem->ValueType());
    G::Save()->SetInteger(SkipKey(_currentGameItem), value);
}

REFLECT(UIPopupConfirmationBuyItem, UIPopup) {
    FIELDS(textButtonPriceDuration, textToggleDisablePopup, buttonOK, textDescription, gameShopItem);
    FIELDS(containerVotingTicket, imageVotingTicket, iconCurrency, toggleDisableConfirmation);
    METHODS(UI_ToggleConfirm);
}

}  // namespace narvelle
