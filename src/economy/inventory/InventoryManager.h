#pragma once

#include "content/records/CurrencyType.h"
#include "core/G.h"
#include "core/collections/IndexedList.h"
#include "core/engine/AbstractEngine.h"
#include "economy/inventory/Inventory.h"

namespace narvelle {

class Chapter;

/// One line of a conversion into platinum keys.
struct InventoryConvertRequest {
    narvelle::Inventory* Inventory = nullptr;
    int NumOfInventory = 0;
};

/// Keeps the player's collectibles and turns them into platinum keys.
class InventoryManager : public AbstractEngine<InventoryManager> {
public:
    /// At most one line for each collectible.
    using RequestList = std::vector<InventoryConvertRequest>;

    /// The collectible and how many were added.
    Event<Inventory*, int> OnBuyInventory;
    Event<Chapter*> OnAllInventoryCollected;

    const std::vector<Inventory*>& Inventories() const { return _inventories.All(); }
    Inventory* GetInventory(int id) const { return _inventories.Find(id); }
    /// Whether the player holds any.
    bool HasBought(int id) const;
    /// How often the player has picked it in dialogue, however many are still held.
    int GetNumOfCollectedInventory(int inventoryID) const;

    /// The price is for all `count` together.
    bool BuyInventory(int id, double price, CurrencyType currencyType, int count, bool free);
    /// Has each chapter whose collectibles are all gathered pay for that, once.
    void CheckAllChapterInventories();

    /// In these the multiplier is the number of platinum keys.
    bool InsufficientConversionValue(const Inventory* inventory, double multiplier) const;
    bool ConvertToPlatinum(Inventory* inventory, double multiplier = 1);
    double CalcConversionValues(const RequestList& requestList) const;
    bool InsufficientConversionValues(const RequestList& requestList, double multiplier = 1) const;
    /// Takes all that the lines offer, even more than the keys cost.
    bool ConvertToPlatinum(const RequestList& requestList, double multiplier = 1);

    void PreInit() override;
    void InitializeEngine() override;

private:
    IndexedList<Inventory> _inventories;
};

}  // namespace narvelle
