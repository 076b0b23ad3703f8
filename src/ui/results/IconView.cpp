/*
 * Dresses an icon tile from an inventory item and shows its amount, dimming the picture and the
 * label together.
 */
#include "ui/results/IconView.h"

#include "core/G.h"
#include "economy/inventory/Inventory.h"
#include "platform/reflect/Reflect.h"
#include "ui/framework/UIManager.h"

namespace narvelle {

void IconView::Set(Inventory* item) {
    inventory = item;
    icon->SetSprite(G::UI()->atlasInventory->GetSprite(item->ImageName()));
}

void IconView::SetAmount(int value) {
    amountText->SetText(Format("{}x", value));
    // 3 gives "3x" at full opacity, 0 gives "0x" at 0.4.
    const float alpha = value > 0 ? 1 : 0.4f;
    icon->SetAlpha(alpha);
    amountText->SetAlpha(alpha);
}

REFLECT(IconView) { FIELDS(icon, amountText); }

}  // namespace narvelle
