/*
 * Shows a collectible's icon as a category button and reports a tap on it.
 */
#include "screens/inventory/TrophySortCat.h"

#include "economy/inventory/Inventory.h"
#include "platform/reflect/Reflect.h"
#include "ui/framework/UIManager.h"

namespace narvelle {

void TrophySortCat::Init(Inventory* item) {
    inventory = item;
    inventoryIcon->SetSprite(G::UI()->atlasInventory->GetSprite(item->ImageName()));
    SetSelected(false);
}

void TrophySortCat::OnSortClicked() {
    // The marker doubles as the state, so a tap on the open category leaves its list, scroll
    // position and selection alone.
    if (!selectedGO->ActiveSelf()) OnChosen.Raise(inventory);
}

REFLECT(TrophySortCat) {
    FIELDS(selectedGO, inventoryIcon);
    METHODS(OnSortClicked);
}

}  // namespace narvelle
