/*
 * Pairs each collectible of the content with its save row, then handles buying, chapter completion
 * and conversion into platinum keys. A purchase adds the items, charges the player, checks the
 * chapters and raises its event, in that order. A conversion tests everything before it changes
 * anything, then credits the keys and takes the items. The number held and the number ever picked
 * in dialogue are separate figures: conversion lowers only the first.
 */
#include "economy/inventory/InventoryManager.h"

#include "content/DataManager.h"
#include "content/GameDBEngine.h"
#include "core/Accessor.h"
#include "core/Refuse.h"
#include "core/collections/Listing.h"
#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"
#include "story/ChapterManager.h"

namespace narvelle {
namespace {

// The number of items that one platinum key costs.
int ItemsPerKey() { return G::Player()->InventoryToPlatinumKeyRequired(); }

}  // namespace

G_ACCESSOR(Inventory, InventoryManager);

void InventoryManager::PreInit() {
    // The player comes first, since purchases and conversions here work on its currencies.
    InitializeAfter(G::Player());
    AbstractEngine::PreInit();
}

void InventoryManager::InitializeEngine() {
    CDebug::Log("Try to initialize InventoryManager...");
    if (!CanInitialize()) return;
    CDebug::Log("InventoryManager Initialized...");
    _inventories.Clear();
    // Makes an entry for each content row, whether or not the player holds any. The save lookup is
    // dereferenced, so it has to yield a row for each id.
    for (const InventoryDB& row : G::GameDB()->DB()->Inventories)
        _inventories.Emplace(row.Id, row, *G::Data()->UserData.GetInventorySave(row.Id));
    CDebug::LogWarning("Inventories[{}] ##########\n{}", Inventories().size(), Listing(Inventories()));
    AbstractEngine::InitializeEngine();
}

// Looks at the present holding: after 10 items are bought and all 10 converted, the answer is
// false again. An unknown id gives false too.
bool InventoryManager::HasBought(int id) const {
    const Inventory* inventory = GetInventory(id);
    return inventory && inventory->Value() > 0;
}

// Adds up the values of the matching dialogue records: two records with 2 and 1 for the same item
// give 3. Converting items leaves these records alone.
int InventoryManager::GetNumOfCollectedInventory(int inventoryID) const {
    int count = 0;
    for (const VideDialogueSave& record : G::Data()->UserData.VideDialogues) {
        if (record.InventoryId == inventoryID) count += record.Value;
    }
    return count;
}

// Both refusals come before the first change, so a failed purchase leaves holding and funds as
// they were. The price is not multiplied by the count: 3 items at a price of 30 cost 30 in all.
bool InventoryManager::BuyInventory(int id, double price, CurrencyType currencyType, int count, bool free) {
    PlayerManager* player = G::Player();
    // A free purchase skips this check and, further down, the charge as well.
    if (!free && !player->CheckFunds(currencyType, price)) {
        return Refuse("Insufficient Currency : {}, {} = {}", currencyType, price,
                      player->GetCurrencyValue(currencyType));
    }
    Inventory* inventory = GetInventory(id);
    if (!inventory) return Refuse("Inventory[{}] not found !!!", id);

    inventory->SetValue(inventory->Value() + count);
    if (!free) player->AddCurrencyValue(currencyType, -price);
    CDebug::Log("Success buy inventory {}", inventory);
    // Runs before the purchase event, so listeners to that event find the chapters already
    // checked.
    CheckAllChapterInventories();
    OnBuyInventory.Raise(inventory, count);
    return true;
}

// Skips chapters that are already marked as collected, which makes it cheap to repeat after each
// purchase. A chapter that needs 4 items waits at 3 and is collected at 4.
void InventoryManager::CheckAllChapterInventories() {
    for (Chapter* chapter : G::Chapter()->Chapters()) {
        if (chapter->InventoryCollected()) continue;
        const int required = chapter->NumOfInventory();
        // Counts what was ever collected, so converting items into keys does not set a chapter
        // back.
        const int collected = chapter->NumOfInventoryEverCollected();
        CDebug::Log("[{}]NumOfInventory : {}, curNum : {}", chapter->ID(), required, collected);
        // A chapter whose choices grant no item has nothing to collect.
        if (required == 0 || collected < required) continue;
        // Comes before the event, so listeners see the chapter after its collection.
        chapter->CollectInventory();
        OnAllInventoryCollected.Raise(chapter);
    }
}

// At 10 items for a key and a multiplier of 2 the cost is 20: a holding of 19 is insufficient, one
// of 20 is enough.
bool InventoryManager::InsufficientConversionValue(const Inventory* inventory, double multiplier) const {
    return inventory->Value() < ItemsPerKey() * multiplier;
}

bool InventoryManager::ConvertToPlatinum(Inventory* inventory, double multiplier) {
    if (InsufficientConversionValue(inventory, multiplier)) {
        return Refuse("InsufficientConversionValue : {} < {} * {}", inventory->Value(), multiplier, ItemsPerKey());
    }
    G::Player()->AddCurrencyValue(CurrencyType::PlatinumKey, multiplier);
    // Takes the exact cost and leaves the rest: from 25 items, 2 keys at 10 each leave 5. The
    // check above keeps the result from falling below zero.
    inventory->SetValue(inventory->Value() - ItemsPerKey() * multiplier);
    return true;
}

double InventoryManager::CalcConversionValues(const RequestList& requestList) const {
    double sum = 0;
    for (const InventoryConvertRequest& line : requestList) sum += line.NumOfInventory;
    return sum;
}

// Makes two tests: each line must be covered by its own holding, and the lines together must cover
// the cost. At 10 items for a key, lines of 4 and 6 buy one key though neither would do alone.
// Each line is held against the full holding, which is why a collectible may appear only once in
// the list.
bool InventoryManager::InsufficientConversionValues(const RequestList& requestList, double multiplier) const {
    for (const auto& [inventory, count] : requestList) {
        if (inventory->Value() >= count) continue;
        CDebug::LogError("InsufficientValue for Inventory : {}, {} > {}", inventory->Name(), count, inventory->Value());
        return true;
    }
    return CalcConversionValues(requestList) < ItemsPerKey() * multiplier;
}

bool InventoryManager::ConvertToPlatinum(const RequestList& requestList, double multiplier) {
    if (InsufficientConversionValues(requestList, multiplier)) {
        return Refuse("InsufficientConversionValues : {} < {} * {}", CalcConversionValues(requestList), multiplier,
                      ItemsPerKey());
    }
    // A listener to the keys may refill the caller's list.
    const RequestList lines = requestList;
    G::Player()->AddCurrencyValue(CurrencyType::PlatinumKey, multiplier);
    // Takes the offered counts whole, so 12 items offered for a key that costs 10 are all gone.
    for (const auto& [inventory, count] : lines) inventory->SetValue(inventory->Value() - count);
    return true;
}

REFLECT(InventoryManager) {
    PROPERTIES(Initialized, Started, Paused, Inventories);
    METHODS(GetInventory, HasBought, GetNumOfCollectedInventory, BuyInventory, CheckAllChapterInventories);
}

}  // namespace narvelle
