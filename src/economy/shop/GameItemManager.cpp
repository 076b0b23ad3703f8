/*
 * Builds the shop's items and discounts from the game database, links them, and sells items
 * against the player's balances, which is why it initializes after the player engine. Items point
 * to discounts that are kept in a second list, so the two are rebuilt together. A purchase settles
 * the terms first, then tests the funds, debits, pays the reward and raises the event.
 */
#include "economy/shop/GameItemManager.h"

#include "content/ContentErrors.h"
#include "content/GameDBEngine.h"
#include "core/Accessor.h"
#include "core/CDebug.h"
#include "core/collections/Listing.h"
#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

G_ACCESSOR(GameItem, GameItemManager);

void GameItemManager::PreInit() {
    InitializeAfter(G::Player());
    AbstractEngine::PreInit();
}

void GameItemManager::InitializeEngine() {
    CDebug::Log("Try to initialize GameItemManager...");
    if (!CanInitialize()) return;
    CDebug::Log("GameItemManager Initialized...");
    // Items come first, since CreateDiscounts looks up the item of each discount. Clearing them
    // also drops their pointers to the old discounts before those are cleared.
    CreateItems();
    CreateDiscounts();
    AbstractEngine::InitializeEngine();
}

void GameItemManager::CreateItems() {
    _items.Clear();
    for (const GameItemDB& row : G::GameDB()->DB()->GameItems) _items.Emplace(row.Id, row);
    CDebug::Log("GameItemList[{}] ###############################\n{}", GameItems().size(), Listing(GameItems()));
}

void GameItemManager::CreateDiscounts() {
    _discounts.Clear();
    for (const GameItemDiscountDB& row : G::GameDB()->DB()->GameItemDiscounts) {
        GameItemDiscount* discount = _discounts.Emplace(row.Id, row);
        if (GameItem* item = GetGameItem(row.GameItemId)) {
            item->AddDiscount(discount);
        } else {
            // Such a discount stays in the list of discounts, but no item refers to it, so no
            // purchase uses it.
            ReportBadReference("GameItemDiscounts", row.Id, "GameItemId", row.GameItemId);
        }
    }
    CDebug::Log("GameItemDiscountList[{}] #######################\n{}", GameItemDiscounts().size(),
                Listing(GameItemDiscounts()));
}

GameItem* GameItemManager::GetGameItem(std::string_view name) const {
    for (GameItem* item : _items) {
        // Compares with the localised text, so the first of several items with the same text is
        // returned.
        if (item->Name() == name) return item;
    }
    return nullptr;
}

std::vector<GameItem*> GameItemManager::GetGameItemByCurrencyType(CurrencyType currencyType) const {
    // A copy, because GameItems returns the manager's own list, which the erase must not touch.
    std::vector<GameItem*> items = GameItems();
    // Goes by the base currency, even while a discount charges another one.
    std::erase_if(items, [=](const GameItem* item) { return item->CurrencyType() != currencyType; });
    return items;
}

std::vector<GameItem*> GameItemManager::GetGameItemByValueType(RewardType valueType) const {
    std::vector<GameItem*> items = GameItems();
    std::erase_if(items, [=](const GameItem* item) { return item->ValueType() != valueType; });
    return items;
}

bool GameItemManager::BuyGameItem(int id) {
    GameItem* item = GetGameItem(id);
    if (!item) return false;
    // Looked up once for both price and reward. A second lookup after the debit could fall past
    // the discount's end and pair its price with the base reward.
    GameItemDiscount* discount = item->GetCurrentDiscount();
    const Price price = item->PriceUnder(discount);
    CDebug::Log("GameItem({}) = {}", id, item);
    // Tested before anything changes, so a refused purchase takes nothing and raises no event.
    if (!G::Player()->CheckFunds(price.CurrencyType(), price.Value())) return false;

    // A debit is a negative addition: a price of 30 adds -30.
    G::Player()->AddCurrencyValue(price.CurrencyType(), -price.Value());
    CDebug::Log("Success buy Game Item {}", item);
    discount ? discount->FetchReward() : item->FetchReward();
    // Raised last, so listeners run after the debit and the reward. They get the item, even when a
    // discount's terms were used.
    OnBuyGameItem.Raise(item);
    return true;
}

REFLECT(GameItemManager) {
    PROPERTIES(Initialized, Started, Paused, GameItems, GameItemDiscounts);
    METHODS(GetGameItemByCurrencyType, GetGameItemByValueType, BuyGameItem);
    OVERLOAD(GetGameItem, GameItem*, (int) const);
}

}  // namespace narvelle
