#pragma once

#include "core/G.h"
#include "core/collections/IndexedList.h"
#include "core/engine/AbstractEngine.h"
#include "economy/shop/GameItem.h"

namespace narvelle {

/// The shop: sells its items for the game's own currencies.
class GameItemManager : public AbstractEngine<GameItemManager> {
public:
    Event<GameItem*> OnBuyGameItem;

    const std::vector<GameItem*>& GameItems() const { return _items.All(); }
    const std::vector<GameItemDiscount*>& GameItemDiscounts() const { return _discounts.All(); }
    GameItem* GetGameItem(int id) const { return _items.Find(id); }
    /// By the localised name.
    GameItem* GetGameItem(std::string_view name) const;
    std::vector<GameItem*> GetGameItemByCurrencyType(CurrencyType currencyType) const;
    std::vector<GameItem*> GetGameItemByValueType(RewardType valueType) const;

    /// On the running discount's terms, if there is one. A player who is short gets the not-enough-currency popup.
    bool BuyGameItem(int id);

    void PreInit() override;
    void InitializeEngine() override;

private:
    void CreateItems();
    void CreateDiscounts();

    IndexedList<GameItem> _items;
    IndexedList<GameItemDiscount> _discounts;
};

}  // namespace narvelle
