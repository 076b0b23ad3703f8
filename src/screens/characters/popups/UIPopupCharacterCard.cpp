/*
 * Shows a character's texts and portrait at once, and its rating when the answer comes. Show
 * stores the character and opens the popup, then FetchRate asks for the rating, and onUpdated
 * fills the stars and decides on the rate button. The same fetch runs again after the player rates
 * and when the character manager raises its OnRate. The avatar button depends on the current
 * screen: at home it leads to the gallery, elsewhere it puts on a free expression.
 */
#include "screens/characters/popups/UIPopupCharacterCard.h"

#include "characters/CharacterManager.h"
#include "core/CDebug.h"
#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"
#include "screens/characters/CharacterPictures.h"
#include "services/ShareSocialManager.h"
#include "services/ThirdPartyManager.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"

namespace narvelle {
namespace {

constexpr float kMinFontSize = 33;
constexpr float kMaxFontSize = 55;
constexpr float kFontStep = 5;

bool IsAtHome() { return G::UI()->currentStateMenu == StateMenu::home; }

}  // namespace

void UIPopupCharacterCard::OnCreate() {
    UIPopup::OnCreate();
    // Only home and the award screen name the button; elsewhere it does what it does on the award screen.
    textButtonSetAvatar->SetText(Localize("UIPopupCharacterCard_SetAvatar_CharAward"));
    // The fetch that goes out beside a rating can be answered before the server has taken it.
    G::Character()->OnRate.Subscribe(this, &UIPopupCharacterCard::FetchRate);
}

void UIPopupCharacterCard::Show(Character* character) {
    // Returns before anything changes, so _characterData keeps the character shown before.
    if (!character->Expression()) {
        return CDebug::Log("character expression is null, need to input the expression data : {}", character->Name());
    }
    // Another character's stars are emptied until its own rating arrives; reopening the same one
    // keeps the stars it had.
    if (std::exchange(_characterData, character) != character) UpdateRate(0);
    textDescription->SetText(character->Description());
    textName->SetText(character->FirstName());
    textTitle->SetText(Localize("UIPopupCharacterCard_Title"));
    textAverageRating->SetText(Localize("UIPopupCharacterCard_AverageRating"));
    textButtonRate->SetText(Localize("UIPopupCharacterCard_ButtonRate"));
    if (IsAtHome()) textButtonSetAvatar->SetText(Localize("UIPopupCharacterCard_SetAvatar_Main"));
    if (G::UI()->currentStateMenu == StateMenu::characterAward) {
        textButtonSetAvatar->SetText(Localize("UIPopupCharacterCard_SetAvatar_CharAward"));
    }
    CharacterPictures::ShowPortrait(imageAvatar, imageAvatarCircle, character);
    // Whether the player has already rated is read in onUpdated, so the button waits for the
    // answer.
    buttonRate->SetActive(false);
    const CharExpression* avatar = G::Player()->Avatar();
    // Hidden if the avatar is already one of this character's expressions; with no avatar at all
    // it is shown.
    buttonSetAvatar->SetActive(!avatar || avatar->CharID() != character->ID());
    Show();
    FetchRate();
    CDebug::Log("Rate : {}", character);
}

void UIPopupCharacterCard::FetchRate() {
    G::Character()->FetchRateList(_characterData, Guard([this](const CharacterRate& rate) { onUpdated(rate); }));
}

void UIPopupCharacterCard::onUpdated(const CharacterRate& rate) {
    if (rate.CharacterId != _characterData->ID()) return;  // a late answer for the card shown before
    UpdateRate(static_cast<float>(rate.Rate));
    buttonRate->SetActive(!_characterData->IsRated());
}

void UIPopupCharacterCard::UpdateRate(float value) {
    // A value of 3.5 fills three stars whole, the fourth by half and a fifth not at all, as the
    // rest falls to -0.5 and is clamped to 0.
    for (SceneObject* star : containerStar->Children()) {
        star->GetComponent<Image>()->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
        value -= 1;
    }
}

void UIPopupCharacterCard::ButtonPressedRate() { G::Popup()->ShowCharacterRate(_characterData); }

void UIPopupCharacterCard::OnRate(int value) {
    CDebug::Log("set rate {} value {}", _characterData->Name(), value);
    G::Character()->Rate(_characterData, value);
    FetchRate();
}

void UIPopupCharacterCard::ButtonPressedSetAvatar() {
    if (IsAtHome()) {
        Hide();
        return G::UI()->ChangeState(StateMenu::characterGallery);
    }
    // The loops do not stop at a match, so the last free expression wins: with prices 0, 20, 0 the
    // third is taken. Without a free one the press does nothing.
    CharExpression* lastFree = nullptr;
    for (const CharAppearance* appearance : _characterData->Appearances()) {
        for (CharExpression* expression : appearance->Expressions()) {
            if (expression->Price() == 0) lastFree = expression;
        }
    }
    if (!lastFree) return;
    G::Player()->ChangeAvatar(lastFree);
    G::UI()->UpdatePanelStatusPlayer();
    G::Popup()->ShowNotifcationBanner(Localize("UIPopupCharCustom_SuccessDesc"));
    buttonSetAvatar->SetActive(false);
}

void UIPopupCharacterCard::ButtonPressedFontSize(bool isUp) {
    const float size = textDescription->FontSize();
    // The size is tested before the step, so a button goes on the press after its limit is
    // reached: from 38 a press down gives 33, and the next one hides the button. A step either way
    // brings both back.
    if (isUp ? size >= kMaxFontSize : size <= kMinFontSize) {
        (isUp ? buttonFontUp : buttonFontDown)->SetActive(false);
        return textDescription->SetFontSize(isUp ? kMaxFontSize : kMinFontSize);
    }
    buttonFontUp->SetActive(true);
    buttonFontDown->SetActive(true);
    textDescription->SetFontSize(size + (isUp ? kFontStep : -kFontStep));
}

void UIPopupCharacterCard::ClickShare() { G::ThirdParty()->ShareSocial()->ShareScreenshotWithText("Vellamire!"); }

REFLECT(UIPopupCharacterCard, UIPopup) {
    FIELDS(containerStar, imageAvatar, imageAvatarCircle, buttonRate, buttonSetAvatar, buttonFontUp, buttonFontDown);
    FIELDS(textTitle, textAverageRating, textDescription, textName, textButtonSetAvatar, textButtonRate);
    METHODS(ButtonPressedRate, ButtonPressedSetAvatar, ButtonPressedFontSize, ClickShare);
}

}  // namespace narvelle
