/*
 * Fills a grid with the bought expressions of one character, gathered over all of that character's
 * appearances, and shows a notice while no tile is active. The refill comes before the notice,
 * because the notice is decided from the pool's count of active tiles.
 */
#include "screens/inventory/PanelInventoryAvatar.h"

#include "characters/Character.h"
#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"
#include "ui/framework/Localize.h"

namespace narvelle {

void PanelInventoryAvatar::OnCreate() { _items.Init("AvatarItem", prefabAvatarItem, avatarContainer); }

void PanelInventoryAvatar::UpdateUI() {
    // Without an avatar there is no character of the player's to list, and the notice says so.
    if (const CharExpression* avatar = G::Player()->Avatar()) return ShowAppearance(avatar->Character());
    ShowNotification();
}

void PanelInventoryAvatar::ShowAppearance(Character* character) {
    _currentCharacter = character;
    std::vector<CharExpression*> tiles;
    for (std::size_t i = 0; character && i < character->Appearances().size(); ++i) {
        std::ranges::copy_if(character->Appearances()[i]->Expressions(), std::back_inserter(tiles),
                             &CharExpression::Bought);
    }
    // One more entry, a null, follows the real ones: two bought expressions give three entries,
    // and a null character gives this one alone. Whatever AvatarItem::Init does must therefore
    // cope with null.
    tiles.push_back(nullptr);
    _items.Refill(tiles, [](AvatarItem* item, CharExpression* expression) { item->Init(expression); });
    ShowNotification();
}

void PanelInventoryAvatar::ShowNotification() {
    textNotification->SetActive(_items.CountActiveObject() == 0);
    textNotification->SetText(Localize("UIMenuCharacterGallery_Notification_NewChar"));
}

void PanelInventoryAvatar::RefreshSelectedStatus() {
    _items.Iterate([](AvatarItem* item) { item->RefreshSelected(); }, true);
}

REFLECT(PanelInventoryAvatar) { FIELDS(avatarContainer, textNotification, prefabAvatarItem); }

}  // namespace narvelle
