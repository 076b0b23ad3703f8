/*
 * Puts the coming-soon text into the tab's label; UpdateUI adds no rows, which come from
 * AddAchievementItem.
 */
#include "screens/inventory/PanelInventoryAchievements.h"

#include "platform/reflect/Reflect.h"
#include "ui/framework/Localize.h"

namespace narvelle {

void PanelInventoryAchievements::UpdateUI() { textNotification->SetText(Localize("ButtonStory_ComingSoon")); }

REFLECT(PanelInventoryAchievements) { FIELDS(itemContainer, textNotification, prefabAchievementItem); }

}  // namespace narvelle
