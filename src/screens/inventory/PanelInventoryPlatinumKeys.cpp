/*
 * Adds up what the player holds of each collectible, shows how many whole platinum keys that
 * makes, and on a click spends just enough to pay for those keys. UpdateConvertData leaves the key
 * count in platinumToBeConverted and OnConvertClick spends by it, so a refresh has to come before
 * a click can convert anything.
 */
#include "screens/inventory/PanelInventoryPlatinumKeys.h"

#include "core/CDebug.h"
#include "economy/PlayerManager.h"
#include "economy/Price.h"
#include "economy/inventory/InventoryManager.h"
#include "platform/reflect/Reflect.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"

namespace narvelle {
namespace {

/// The rate of the conversion itself, so that the tab never offers a key that the conversion would refuse.
int ItemsPerKey() { return std::max(G::Player()->InventoryToPlatinumKeyRequired(), 1); }

}  // namespace

void PanelInventoryPlatinumKeys::OnCreate() { _icons.Init("PlatinumKeyIcon", prefabIcon, iconContainer); }

void PanelInventoryPlatinumKeys::UpdateUI() {
    topDesc->SetText(Localize("PanelInventory_PlatinumKey_Desc"));
    totalCollectedLabel->SetText(Localize("PanelInventory_PlatinumKey_TotalCollected"));
    convertButtonLabel->SetText(Localize("PanelInventory_PlatinumKey_ButtonConvert"));
    UpdateConvertData();
}

void PanelInventoryPlatinumKeys::UpdateConvertData() {
    double totalCollected = 0;
    _icons.Refill(G::Inventory()->Inventories(), [&](PlatinumKeyIconMode* icon, const Inventory* item) {
        CDebug::Log("nuro {}", item->ImageName());
        const int held = ToInt(item->Value());
        totalCollected += held;
        icon->UpdateSprite(G::UI()->atlasInventory->GetSprite(item->ImageName()));
        icon->icon->SetGrayscale(held <= 0);
        icon->textHeld->SetText(Format("{}x", held));
    });
    // Integer division drops the rest: at 10 items a key, 37 held make 3 keys and 7 items stay
    // with the player. ItemsPerKey is at least 1, so this cannot divide by zero.
    platinumToBeConverted = ToInt(totalCollected) / ItemsPerKey();
    totalCollectedAmount->SetText(ToText(totalCollected));
    platinumAmount->SetText(ToText(platinumToBeConverted));
}

void PanelInventoryPlatinumKeys::OnConvertClick() {
    if (platinumToBeConverted <= 0) return G::Popup()->ShowBuyItemError(CurrencyType::Icon);
    InventoryManager::RequestList requestList;
    int remaining = platinumToBeConverted * ItemsPerKey();
    for (Inventory* item : G::Inventory()->Inventories()) {
        // Takes from the collectibles in list order until the cost is met. With 30 to pay and 12,
        // 25 and 8 held, it takes 12, then 18, then 0, and entries of 0 stay out of the request.
        const int taken = std::clamp(ToInt(item->Value()), 0, remaining);
        if (taken > 0) requestList.push_back({item, taken});
        remaining -= taken;
    }
    G::Inventory()->ConvertToPlatinum(requestList, platinumToBeConverted);
    UpdateConvertData();
}

REFLECT(PanelInventoryPlatinumKeys) {
    FIELDS(topDesc, totalCollectedLabel, totalCollectedAmount, convertButtonLabel, platinumAmount, iconContainer,
           prefabIcon);
    METHODS(OnConvertClick);
}

}  // namespace narvelle
