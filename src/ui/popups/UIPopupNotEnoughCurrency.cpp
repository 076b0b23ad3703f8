/*
 * Names the currency that the player lacks and leads to the place that sells it. Show remembers
 * the currency, and the shop button later uses it to choose which press to imitate on the status
 * panel.
 */
#include "ui/popups/UIPopupNotEnoughCurrency.h"

#include "core/CDebug.h"
#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/status/UIPanelFloatingMainMenu.h"
#include "ui/status/UIStatus.h"

namespace narvelle {

void UIPopupNotEnoughCurrency::Show(CurrencyType type) {
    // An unsupported currency is logged and nothing opens; the texts and _type stay as they were.
    // A new currency needs a place both here and in OnClickGoToShop.
    if (type != CurrencyType::Money && type != CurrencyType::VadUzid && type != CurrencyType::Key) {
        CDebug::LogError("Currency {} is not supported for this popup yet.", type);
        return;
    }
    _type = type;
    title->SetText(Localize("UIPopupNotEnoughCurrency_Title", CurrencyName(type)));
    currencyIcon->SetSprite(G::UI()->GetSpriteCurrency(type));
    goToShopButtonText->SetText(Localize("UIPopupNotEnoughCurrency_GoToShopButton", CurrencyName(type)));
    cancelButtonText->SetText(Localize("UIPopupNotEnoughCurrency_CancelButton"));
    Show();
}

void UIPopupNotEnoughCurrency::OnClickGoToShop() {
    Hide();
    const UIPanelFloatingMainMenu* menu = G::Popup()->floatingMainMenu;
    // Without a floating menu the button merely closes the popup.
    if (!menu) return;
    if (_type == CurrencyType::Key) menu->panelStatus->UI_PressedKey();
    if (_type == CurrencyType::VadUzid) menu->panelStatus->UI_PressedVaduzid();
    if (_type == CurrencyType::Money) menu->panelStatus->UI_PressedMoney();
}

REFLECT(UIPopupNotEnoughCurrency, UIPopup) {
    FIELDS(title, currencyIcon, goToShopButtonText, cancelButtonText);
    METHODS(OnClickGoToShop);
}

}  // namespace narvelle
