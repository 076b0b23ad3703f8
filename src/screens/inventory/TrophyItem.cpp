/*
 * Fills one tile with a trophy's name, progress and pictures, and sets its look from whether the
 * trophy is unlocked and claimed. The look can be refreshed by itself through UpdateClaimed, which
 * the panel does for its tiles at every selection.
 */
#include "screens/inventory/TrophyItem.h"

#include "economy/inventory/InventoryManager.h"
#include "economy/trophies/Trophy.h"
#include "platform/reflect/Reflect.h"
#include "ui/framework/UIManager.h"

namespace narvelle {

void TrophyItem::init(Trophy* trophyData) {
    trophy = trophyData;
    trophyName->SetText(trophy->Name());
    trophyDesc->SetText(trophy->Desc());
    amount->SetText(Format("{}/{}", trophy->CurrentValue(), trophy->TargetValue()));
    if (const Inventory* item = G::Inventory()->GetInventory(trophy->InventoryID())) {
        iconMode->SetSprite(G::UI()->atlasInventory->GetSprite(item->ImageName()));
    }
    trophyIcon->SetSprite(G::UI()->atlasMain->GetSprite(trophy->ImageName()));
    UpdateClaimed();
}

void TrophyItem::UpdateClaimed() {
    trophyCover->SetActive(!trophy->Claimed());
    SetHighlightTrophyItem();
}

void TrophyItem::SetHighlightTrophyItem() {
    // Only a trophy that is unlocked and still unclaimed enlarges the tile. The other states set
    // the normal values again, so a tile shrinks back after its claim.
    const bool isHighlighted = trophy->Unlocked() && !trophy->Claimed();
    Object()->SetSize(isHighlighted ? highlightedSize : normalSize);
    layoutRT->SetScale(isHighlighted ? highlightedScale : normalScale);
    highlightedFrame->SetActive(isHighlighted);
}

REFLECT(TrophyItem) {
    FIELDS(highlightedFrame, layoutRT, trophyIcon, trophyCover, trophyName, trophyDesc, iconMode, amount);
    FIELDS(normalSize, highlightedSize, normalScale, highlightedScale);
    METHODS(OnTrophyClicked);
}

}  // namespace narvelle
