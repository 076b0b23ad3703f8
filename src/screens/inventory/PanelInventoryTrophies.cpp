/*
 * Turns the collectibles into a row of category buttons, lists the trophies of the chosen one and
 * keeps one trophy selected for claiming. Control runs from UpdateUI to ShowCategory to Select,
 * and a tap on a category or on a trophy joins that chain further down. Choosing a category
 * therefore also selects its first trophy, and a successful claim goes through Select again to
 * redraw.
 */
#include "screens/inventory/PanelInventoryTrophies.h"

#include "core/CDebug.h"
#include "economy/inventory/InventoryComparer.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/trophies/TrophyManager.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

void PanelInventoryTrophies::OnCreate() {
    _items.Init("TrophyItem", prefabTrophyItem, scrollTrophies->content);
    catList.Init("TrophySortCat", prefabTrophySortCat, sortContainer);
}

void PanelInventoryTrophies::UpdateUI() {
    std::vector<Inventory*> sortList = G::Inventory()->Inventories();
    // Sorts a local list, so the manager's order stays as it is, and collectibles that compare
    // equal keep that order.
    std::ranges::stable_sort(sortList, InventoryComparer());
    catList.Refill(sortList, [this](TrophySortCat* category, Inventory* inventory) {
        category->Init(inventory);
        category->OnChosen.Resubscribe(this, &PanelInventoryTrophies::ShowCategory);
    });
    ShowCategory(sortList.empty() ? nullptr : sortList.front());
}

// Null matches no trophy, so the list comes out empty and Select gets null as well.
void PanelInventoryTrophies::ShowCategory(Inventory* inventory) {
    std::vector<Trophy*> trophies = G::Trophy()->Trophies();
    std::erase_if(trophies,
                  [&](const Trophy* trophy) { return !inventory || trophy->InventoryID() != inventory->ID(); });
    _items.Refill(trophies, [this](TrophyItem* item, Trophy* trophy) {
        item->init(trophy);
        item->OnClicked.Resubscribe(this, &PanelInventoryTrophies::Select);
    });
    Select(trophies.empty() ? nullptr : _items.GetList().front().Get());
    catList.Iterate([&](TrophySortCat* category) { category->SetSelected(category->inventory == inventory); }, true);
    scrollTrophies->SetVerticalNormalizedPosition(1);
}

// An unclaimed trophy shows the cover button, which can be pressed only once the trophy is
// unlocked; a claimed trophy hides it. Null hides the button and clears the icon and the name.
void PanelInventoryTrophies::Select(TrophyItem* item) {
    _selected = item;
    _items.Iterate([](TrophyItem* each) { each->UpdateClaimed(); }, true);
    trophyCoverButton->SetActive(item && !item->trophy->Claimed());
    trophyCoverButton->SetInteractable(item && item->trophy->Unlocked());
    trophyIcon->SetSprite(item ? item->trophyIcon->Sprite() : nullptr);
    trophyIcon->SetGrayscale(item && !item->trophy->Claimed());
    textSelectedTrophy->SetText(item ? item->trophy->Name() : "");
}

void PanelInventoryTrophies::ClaimTrophy() {
    Trophy* trophy = _selected->trophy;
    CDebug::Log("selected: {} inv: {}", trophy->Name(), G::Inventory()->GetInventory(trophy->InventoryID())->Name());
    // A refused claim changes nothing on screen.
    if (G::Trophy()->ClaimTrophy(trophy)) Select(_selected);
}

REFLECT(PanelInventoryTrophies) {
    FIELDS(trophyIcon, textSelectedTrophy, trophyCoverButton, scrollTrophies, sortContainer);
    FIELDS(prefabTrophyItem, prefabTrophySortCat);
    METHODS(ClaimTrophy);
}

}  // namespace narvelle
