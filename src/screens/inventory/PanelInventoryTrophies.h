/*
 * Declares the trophy tab, whose two pools hold the category buttons and the trophy tiles, and
 * whose selection links a tapped tile to the claim.
 */
#pragma once

#include "core/collections/ObjectPool.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"
#include "screens/inventory/TrophyItem.h"
#include "screens/inventory/TrophySortCat.h"

namespace narvelle {

/// The inventory's tab of trophies, grouped by the collectible that they belong to.
class PanelInventoryTrophies : public Component {
public:
    void OnCreate() override;
    void UpdateUI();
    void ClaimTrophy();

private:
    friend Reflection<PanelInventoryTrophies>;

    void ShowCategory(Inventory* inventory);
    void Select(TrophyItem* item);

    Handle<Image> trophyIcon;
    Handle<Label> textSelectedTrophy;
    Handle<Button> trophyCoverButton;
    Handle<ScrollView> scrollTrophies;
    Handle<SceneObject> sortContainer;
    TemplatePtr prefabTrophyItem;
    TemplatePtr prefabTrophySortCat;
    ObjectPool<TrophyItem> _items;
    ObjectPool<TrophySortCat> catList;
    // The tile last given to Select, or null when the category has no trophies. ClaimTrophy reads
    // its trophy from here, so it needs a selection.
    Handle<TrophyItem> _selected;
};

}  // namespace narvelle
