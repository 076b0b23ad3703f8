/*
 * Keeps one icon for each inventory item and only changes the amounts from chapter to chapter. The
 * icons are made at the start, or by Set if it comes first.
 */
#include "ui/results/CollectedInventoryView.h"

#include "economy/inventory/InventoryManager.h"
#include "platform/reflect/Reflect.h"
#include "story/Chapter.h"
#include "ui/framework/Localize.h"

namespace narvelle {

void CollectedInventoryView::Init() {
    // Both OnBegin and Set come here; without this test the icons would double.
    if (!allGamesInventory.empty()) return;
    for (Inventory* item : G::Inventory()->Inventories()) {
        allGamesInventory.emplace_back(prefabIcon->Instantiate<IconView>(container))->Set(item);
    }
}

void CollectedInventoryView::Set(const Chapter& chapter) {
    Init();
    title->SetText(Localize("CollectedInventoryView_Description"));
    for (IconView* view : allGamesInventory) {
        view->Set(view->inventory);  // another story has another atlas
        // Items that the chapter didn't give keep their icon too.
        view->SetAmount(chapter.GetNumOfCollectedInventory(view->inventory->ID()));
    }
}

void CollectedInventoryView::Reset() {
    // The icons stay for the next Set.
    for (IconView* view : allGamesInventory) view->SetAmount(0);
}

REFLECT(CollectedInventoryView) { FIELDS(title, prefabIcon, container); }

}  // namespace narvelle
