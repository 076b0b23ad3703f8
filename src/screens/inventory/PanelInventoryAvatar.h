#pragma once

#include "core/collections/ObjectPool.h"
#include "screens/inventory/AvatarItem.h"

namespace narvelle {

class Character;

/// The inventory's tab of the expressions that the player owns of one character.
class PanelInventoryAvatar : public Component {
public:
    void OnCreate() override;
    void OnShow() override { OnPageShown.Raise(true); }
    void OnHide() override { OnPageShown.Raise(false); }

    /// Shows the avatar's character, if there is one.
    void UpdateUI();
    void ShowAppearance(Character* character);
    void RefreshSelectedStatus();

    Event<bool> OnPageShown;

private:
    friend Reflection<PanelInventoryAvatar>;

    /// Only while the grid is empty.
    void ShowNotification();

    Handle<SceneObject> avatarContainer;
    Handle<Label> textNotification;
    TemplatePtr prefabAvatarItem;
    ObjectPool<AvatarItem> _items;
    Character* _currentCharacter = nullptr;
};

}  // namespace narvelle
