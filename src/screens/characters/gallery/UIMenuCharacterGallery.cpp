/*
 * Lists the unlocked characters and filters them as the player types. Each change of the search
 * text reaches FindCharacter, and both the full list and the matches pass through the
 * UpdateGallery overload that removes locked characters and shows the notice if nothing is left.
 */
#include "screens/characters/gallery/UIMenuCharacterGallery.h"

#include "characters/CharacterManager.h"
#include "platform/reflect/Reflect.h"
#include "screens/characters/CharacterPictures.h"
#include "services/ShareSocialManager.h"
#include "services/ThirdPartyManager.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"

namespace narvelle {

void UIMenuCharacterGallery::OnCreate() {
    // The base call prepares the tile pool, without which no tiles could be shown.
    CharacterGridPage::OnCreate();
    textTitle->SetText(Localize("UIMenuCharacterGallery_TitlePage"));
    CharacterPictures::ShowBackground(imageBackground);
    inputTextFind->OnValueChanged.Subscribe(this, &UIMenuCharacterGallery::ChangedValueSearchBar);
}

void UIMenuCharacterGallery::UpdateGallery() {
    // The empty text clears the filter that an earlier search left in the shared manager.
    G::Character()->Find("");
    G::Character()->Sort();
    UpdateGallery(G::Character()->FilteredCharacters());
}

void UIMenuCharacterGallery::UpdateGallery(std::vector<Character*> characters) {
    // The list was taken by value, so erasing here does not touch the manager's own.
    std::erase_if(characters, [](const Character* character) { return !character->Unlocked(); });
    ShowTiles(characters);
    NoticeIfEmpty("UIMenuCharacterGallery_Notification_NewChar");
}

void UIMenuCharacterGallery::FindCharacter(const std::string& text) {
    if (text.empty()) return UpdateGallery();
    std::vector<Character*> found = G::Character()->Find(text);
    // The matches are a separate list, so they are sorted here and not through the manager.
    comparer.Sort(found);
    UpdateGallery(std::move(found));
}

void UIMenuCharacterGallery::ClickShareBtn() { G::ThirdParty()->ShareSocial()->ShareScreenshotWithText("Vellamire!"); }

void UIMenuCharacterGallery::ClickedExitButton() { G::UI()->ChangeState(StateMenu::home); }

REFLECT(UIMenuCharacterGallery, CharacterGridPage) {
    FIELDS(imageBackground);
    METHODS(ClickShareBtn, ClickedExitButton);
}

}  // namespace narvelle
