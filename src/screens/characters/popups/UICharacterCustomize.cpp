/*
 * Fills the customisation popup with one character's name, portrait and a button for every
 * expression. ShowAppearance stores the character and then calls Load, which reads everything from
 * that pointer, so Load can also run alone once a character is set. The buttons come from a pool
 * and share one pair of icons.
 */
#include "screens/characters/popups/UICharacterCustomize.h"

#include "characters/Character.h"
#include "platform/reflect/Reflect.h"
#include "screens/characters/CharacterPictures.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"

namespace narvelle {

void UICharacterCustomize::OnCreate() {
    UIPopup::OnCreate();
    // Load takes its buttons from this pool, so it has to be set up before the first
    // ShowAppearance.
    _poolButtonExpression.Init("Button Expression", prefabButtonExpression, containerButtonExpression);
}

void UICharacterCustomize::ShowAppearance(Character* character) {
    textDescription->SetText(Localize("UIPopupCharCustom_Desc"));
    _currentCharacter = character;
    Load();
}

void UICharacterCustomize::Load() {
    // The popup outlives a change of story, and with it of the icons.
    btnInitData = {G::UI()->GetSkinSprite("icon_vaduzid"), G::UI()->GetSkinSprite("icon_cash")};
    textTitle->SetText(Localize("UIPopupCharCustom_Title"));
    textButtonSet->SetText(Localize("UIPopupCharCustom_ButtonSet"));
    textSuccess->SetText(Localize("UIPopupCharCustom_SuccessDesc"));
    textName->SetText(_currentCharacter->Name());
    CharacterPictures::ShowPortrait(imageAvatar, imageCircle, _currentCharacter);
    // A preview left open could still show the former character's picture.
    preview->SetActive(false);
    Show();

    _poolButtonExpression.KillAll();
    for (const CharAppearance* appearance : _currentCharacter->Appearances()) {
        for (CharExpression* expression : appearance->Expressions()) {
            _poolButtonExpression.GetNewObject()->Init(expression, btnInitData);
        }
    }
}

void UICharacterCustomize::RefreshSelectedStatus() {
    _poolButtonExpression.Iterate([this](ButtonExpression* button) { RefreshAllBtnSelectedStatus(button); }, true);
}

REFLECT(UICharacterCustomize, UIPopup) {
    FIELDS(containerButtonExpression, imageAvatar, imageCircle, textSuccess, textTitle, textDescription, textName);
    FIELDS(textButtonSet, preview);
    FIELDS(prefabButtonExpression);
}

}  // namespace narvelle
