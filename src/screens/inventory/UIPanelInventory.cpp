/*
 * Opens the inventory popup, fills its four tabs and switches between their pages. Every way in
 * passes through Show, which refreshes all the tabs and not just the visible one. The toggles hold
 * the choice of tab, and the pages are switched to match them.
 */
#include "screens/inventory/UIPanelInventory.h"

#include "content/AssetBundleManager.h"
#include "platform/reflect/Reflect.h"
#include "screens/inventory/PanelInventoryAchievements.h"
#include "screens/inventory/PanelInventoryAvatar.h"
#include "screens/inventory/PanelInventoryPlatinumKeys.h"
#include "screens/inventory/PanelInventoryTrophies.h"
#include "ui/framework/UIManager.h"

namespace narvelle {

void UIPanelInventory::Show() {
    // At every opening, since the popup outlives a change of story.
    G::AssetBundle()->FetchSprite(Format("Bg_Menu-{}", G::UI()->currentStoryID), Guard([this](SpritePtr sprite) {
                                      // Without a sprite the former background stays.
                                      if (sprite) layerOpacity->SetSprite(sprite);
                                  }));
    avatars->UpdateUI();
    achievements->UpdateUI();
    trophies->UpdateUI();
    platinumKeys->UpdateUI();
    UIPopup::Show();
}

void UIPanelInventory::ShowFinish() {
    layerOpacity->SetColor(Color::White());
    UIPopup::ShowFinish();
}

void UIPanelInventory::Hide() {
    // Listeners drop the preview before the popup goes, so it does not outlast the inventory.
    PreviewExpression(nullptr);
    UIPopup::Hide();
}

void UIPanelInventory::OpenInventoryTo(PanelInventoryType type) {
    toggles.at(static_cast<std::size_t>(type))->SetIsOn(true);
    // Called directly too, so that the pages are right even if this toggle was on already.
    OnToggleChanged(true);
    Show();
}

void UIPanelInventory::OpenInventoryAvatar(Character* character) {
    OpenInventoryTo(PanelInventoryType::Avatar);
    // Afterwards, because opening turns to the avatar's own character.
    avatars->ShowAppearance(character);
}

void UIPanelInventory::OnToggleChanged(bool isSelected) {
    // A call with false does nothing; the call with true sets every page. Toggles and pages are
    // matched by index, so there must be at least as many toggles as pages.
    for (std::size_t i = 0; isSelected && i < pages.size(); ++i) pages[i]->SetActive(toggles.at(i)->IsOn());
}

void UIPanelInventory::AvatarsRefreshSelectedStatus() { avatars->RefreshSelectedStatus(); }

REFLECT(UIPanelInventory, UIPopup) {
    FIELDS(toggles, pages, avatars, achievements, trophies, platinumKeys);
    METHODS(OnToggleChanged, OpenInventoryTo);
}

}  // namespace narvelle
