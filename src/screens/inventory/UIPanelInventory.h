#pragma once

#include "platform/widgets/Toggle.h"
#include "ui/framework/UIPopup.h"

namespace narvelle {

class Character;
class PanelInventoryAchievements;
class PanelInventoryAvatar;
class PanelInventoryPlatinumKeys;
class PanelInventoryTrophies;

enum class PanelInventoryType { Avatar, Achievement, Trophies, PlatinumKey };
BOOST_DESCRIBE_ENUM(PanelInventoryType, Avatar, Achievement, Trophies, PlatinumKey)

/// The player's belongings, on four tabs.
class UIPanelInventory : public UIPopup {
public:
    void Show() override;
    void Hide() override;
    void OpenInventoryTo(PanelInventoryType type);
    void OpenInventoryAvatar(Character* character);
    void OnToggleChanged(bool isSelected);
    /// Null takes the preview away.
    void PreviewExpression(SpritePtr sprite) { OnPreviewExpression.Raise(std::move(sprite)); }
    void AvatarsRefreshSelectedStatus();

    /// The status bar shows the preview, and its name-edit button while the avatar tab is open.
    Event<SpritePtr> OnPreviewExpression;
    Handle<PanelInventoryAvatar> avatars;

protected:
    void ShowFinish() override;

private:
    friend Reflection<UIPanelInventory>;

    std::vector<Handle<Toggle>> toggles;  ///< both in the order of `PanelInventoryType`
    std::vector<Handle<SceneObject>> pages;
    Handle<PanelInventoryAchievements> achievements;
    Handle<PanelInventoryTrophies> trophies;
    Handle<PanelInventoryPlatinumKeys> platinumKeys;
};

}  // namespace narvelle
