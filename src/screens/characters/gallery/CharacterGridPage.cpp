/*
 * Fills a scrolling grid with pooled tiles and opens a character's card when its tile is pressed.
 * OnCreate sets up the pool, so it must run before ShowTiles.
 */
#include "screens/characters/gallery/CharacterGridPage.h"

#include "characters/CharacterManager.h"
#include "platform/reflect/Reflect.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIPopupManager.h"

namespace narvelle {

void CharacterGridPage::OnCreate() {
    poolButtonCharacter.Init("CharacterItem", prefabButtonCharacter, containerCharacterGallery);
    inputTextFind->SetPlaceholder(Localize("UIMenuCharacterGallery_SearchHint"));
}

void CharacterGridPage::ShowTiles(const std::vector<Character*>& characters) {
    poolButtonCharacter.Refill(characters, [this](ButtonCharacterGallery* tile, const Character* character) {
        tile->Init(character);
        // Tiles are reused between fills and may still carry this handler from an earlier one.
        tile->OnCharacterPressed.Resubscribe(this, &CharacterGridPage::OnCharacterPressed);
    });
    textNotification->SetActive(false);
    // The value 1 is the top, so each refill starts from the first tile.
    scrollGallery->SetVerticalNormalizedPosition(1);
}

void CharacterGridPage::NoticeIfEmpty(const std::string& key) {
    textNotification->SetText(Localize(key));
    // Counts the tiles in use now, so call this after ShowTiles, which also hides the notice.
    textNotification->SetActive(poolButtonCharacter.CountActiveObject() == 0);
}

void CharacterGridPage::OnCharacterPressed(int id) { G::Popup()->ShowCharacterCard(G::Character()->GetCharacter(id)); }

REFLECT(CharacterGridPage) {
    FIELDS(textTitle, inputTextFind, textNotification, scrollGallery, containerCharacterGallery, prefabButtonCharacter);
}

}  // namespace narvelle
