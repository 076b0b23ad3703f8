/*
 * Holds the achievements tab's widgets and makes its rows on request.
 */
#pragma once

#include "platform/scene/Template.h"
#include "screens/inventory/AchievementItem.h"

namespace narvelle {

/// The inventory's tab that announces achievements.
class PanelInventoryAchievements : public Component {
public:
    void UpdateUI();
    // The new row shows the template's own contents until the caller runs init on it.
    AchievementItem* AddAchievementItem() { return prefabAchievementItem->Instantiate<AchievementItem>(itemContainer); }

    Handle<SceneObject> itemContainer;
    Handle<Label> textNotification;
    TemplatePtr prefabAchievementItem;
};

}  // namespace narvelle
