/*
 * Fills the status bar from the player, the account and the balances, and opens the overlays that
 * belong to it. UpdateUI writes the whole bar; after that, level-ups and balance changes arrive as
 * events and rewrite just their own part, as long as updating is switched on. The key countdown is
 * polled from OnFrame instead. The inventory, the shop and the jukebox exclude one another: a
 * press first closes the other two through OpenPanels, then shows its own.
 */
#include "ui/status/UIStatus.h"

#include "audio/AudioManager.h"
#include "characters/CharExpression.h"
#include "characters/Character.h"
#include "core/CDebug.h"
#include "economy/CurrencyEngine.h"
#include "economy/PlayerManager.h"
#include "platform/base/Time.h"
#include "platform/reflect/Reflect.h"
#include "screens/characters/previews/PreviewAvatarExpression.h"
#include "screens/inventory/UIPanelInventory.h"
#include "screens/shop/UIPanelGameShop.h"
#include "services/ShareSocialManager.h"
#include "services/ThirdPartyManager.h"
#include "services/account/UserManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/jukebox/UIPanelMusicJukeBox.h"
#include "ui/settings/UIPanelSetting.h"

namespace narvelle {
namespace {

/// The free part of a balance, and the paid part.
constexpr const char* textKeyFormat = "{0} <color=#34DDCE>+ {1}</color>";
constexpr const char* textVaduzidFormat = textKeyFormat;

bool IsOnStoryMenu() { return G::UI()->currentStateMenu == StateMenu::storyMenu; }

// The first word of the name kept for that network, so "Anna Maria" gives "Anna"; a blank name
// gives an empty text. UpdateName asks for it only while the player is logged on there.
std::string FirstNameAt(SocialAccountType network) {
    const auto words = Strings::Words(G::Player()->GetAccountSave(network)->DisplayName);
    return words.empty() ? "" : words.front();
}

}  // namespace

// Runs again whenever the bar is switched off and on. The sharing image is cleared too, because
// hiding the bar can end ShareScreen before it takes the image down.
void UIStatus::OnShow() {
    HideExtra();
    sharingAdsImage->SetActive(false);
}

void UIStatus::OnBegin() {
    textNameInput->SetCharacterLimit(UserManager::kDisplayNameLength);
    // An empty sprite from the inventory means that the preview is over.
    panelInventory->OnPreviewExpression.Subscribe(
        this, [this](const SpritePtr& sprite) { sprite ? PreviewAvatarExpression(sprite) : HidePreviewAvatar(); });
    SetIsUpdating(true);
    // The countdown stays hidden until the first check, about a second later, finds a running
    // timer.
    timerBgGO->SetActive(false);
    G::UI()->OnUpdatePanelStatusPlayer.Subscribe(this, &UIStatus::UpdateUI);
    // A player who began without the game server has no name until it registers them.
    G::User()->OnLoggedOn.Subscribe(this, [this] {
        // Logging on may finish while the player is typing, and a refresh would then wipe out the
        // input.
        if (!textNameInput->IsFocused()) UpdateName();
    });
    // The list is typed to the common base so that one loop can serve three different panel
    // classes.
    for (UIPopup* panel : std::initializer_list<UIPopup*>{panelInventory, panelGameShop, panelMusic}) {
        panel->OnPopupHideFinish.Subscribe(this, [] { G::Popup()->SetFloatingMainMenuInFront(false); });
    }
}

// Checks the key timer about once a second rather than every frame. The surplus is dropped: at
// 1.02 the count restarts from 0, not from 0.02, which does no harm as the time left is read from
// the timer itself.
void UIStatus::OnFrame() {
    timeUpdate += Time::Delta();
    if (timeUpdate < 1) return;
    timeUpdate = 0;
    UpdateKeyTimer();
}

// Unsubscribes first in either case, so that switching on twice doesn't handle each event twice.
// Switching on doesn't rewrite the labels; changes missed in between show up with the next event
// or with UpdateUI.
void UIStatus::SetIsUpdating(bool updating) {
    _isUpdating = updating;
    G::Player()->OnLevelUp.Unsubscribe(this);
    G::Currency()->OnCurrencyChanged.Unsubscribe(this);
    if (!updating) return;
    G::Player()->OnLevelUp.Subscribe(this, &UIStatus::OnPlayerLevelUp);
    G::Currency()->OnCurrencyChanged.Subscribe(this, &UIStatus::Currency_OnCurrencyChanged);
}

void UIStatus::UpdateUI() {
    textLevel->SetText(ToText(G::Player()->Level()));
    UpdateKeys();
    UpdatePlayerMoney();
    UpdateVaduzid();
    ShowExp(G::Player()->Exp(), "{:f0} / {:f0}");
    UpdateAvatar();
    UpdateName();
}

// A level-up changes the level, the experience and the amount needed for the next level, so all
// three are written together.
void UIStatus::UpdatePlayerEXP() {
    textLevel->SetText(ToText(G::Player()->Level()));
    ShowExp(G::Player()->Exp(), "{:n0} / {:n0}");
}

void UIStatus::UpdatePlayerMoney() { textMoney->SetText(FormatF(G::Player()->Money())); }

// Key() is the total and includes the free keys: 12 keys of which 5 are free are written as 5 and
// + 7.
void UIStatus::UpdateKeys() {
    const PlayerManager* player = G::Player();
    textKey->SetText(Format(textKeyFormat, FormatF(player->FreeKey()), FormatF(player->Key() - player->FreeKey())));
}

// Splits the total in the same way as UpdateKeys.
void UIStatus::UpdateVaduzid() {
    const double free = G::Player()->FreeVadUzid();
    textVaduzid->SetText(Format(textVaduzidFormat, FormatF(free), FormatF(G::Player()->VadUzid() - free)));
}

// The pattern takes the experience first and the needed amount second. Only the text follows the
// exp argument; the bar goes by the player's own value, so 40 of 200 fills it to 0.2 even while
// the text is still counting up.
void UIStatus::ShowExp(double exp, std::string_view pattern) {
    const double needed = G::Player()->GetNextLevelExp();
    textEXP->SetText(Format(pattern, exp, needed));
    imageEXPBar->SetFillAmount(static_cast<float>(G::Player()->Exp() / needed));
}

// Without an avatar the default icon is shown and the button for changing it is hidden.
void UIStatus::UpdateAvatar() {
    const SpriteAtlasPtr& atlas = G::UI()->atlasMain;
    CharExpression* avatar = G::Player()->Avatar();
    changeAvatarButton->SetActive(avatar != nullptr);
    if (!avatar) {
        CDebug::Log("nuro player avatar NULL");
        return imageAvatar->SetSprite(atlas->GetSprite("icon_default_character"));
    }
    // The sprite can arrive after the player has picked another avatar. Comparing with the current
    // one keeps a late picture from replacing the newer one.
    avatar->FetchSprite(Guard([this, avatar](SpritePtr sprite) {
        if (sprite && avatar == G::Player()->Avatar()) imageAvatar->SetSprite(std::move(sprite));
    }));
    // The ring depends on the character's type and doesn't wait for the sprite. An avatar without
    // a character leaves the ring as it was.
    if (const Character* character = avatar->Character()) {
        imageAvatarCircle->SetSprite(atlas->GetSprite(Format("circleSteel_{}", character->Type())));
    }
}

// Google comes before Facebook when both are logged on, and the account's own display name is used
// when neither is.
void UIStatus::UpdateName() {
    if (G::Player()->IsGoogleLoggedOn()) {
        textNameInput->SetText(FirstNameAt(SocialAccountType::Google));
    } else if (G::Player()->IsFacebookLoggedOn()) {
        textNameInput->SetText(FirstNameAt(SocialAccountType::Facebook));
    } else {
        textNameInput->SetText(G::User()->DisplayName());
    }
}

// The label is written only while the timer runs; 1 hour, 5 minutes and 9 seconds read 01:05:09.
void UIStatus::UpdateKeyTimer() {
    const Timer& timer = G::Player()->KeyGeneratorTimer();
    timerBgGO->SetActive(timer.State() == TimerState::Started);
    if (!timerBgGO->ActiveSelf()) return;
    const TimeSpan left = timer.TimeRemaining();
    textTimerKey->SetText(Format("{:d2}:{:d2}:{:d2}", left.Hours(), left.Minutes(), left.Seconds()));
}

// Money is written from the value in the event. Keys and VadUzid are read from the player again,
// since their labels combine two balances and the event carries one. For experience the smaller
// value wins: if the event says 120 and a level-up has left the player 20, the text says 20.
void UIStatus::Currency_OnCurrencyChanged(double currentValue, double /*remainingValue*/, CurrencyType type) {
    switch (type) {
        case CurrencyType::Money: textMoney->SetText(FormatN(currentValue)); break;
        case CurrencyType::VadUzid:
        case CurrencyType::FreeVadUzid: UpdateVaduzid(); break;
        case CurrencyType::Key:
        case CurrencyType::FreeKey: UpdateKeys(); break;
        case CurrencyType::Exp:
            // The counted value knows nothing of the experience that a level-up has used.
            ShowExp(std::min(currentValue, G::Player()->Exp()), "{:n0} / {:n0}");
            break;
        default: break;
    }
}

void UIStatus::PreviewAvatarExpression(SpritePtr sprite) { previewAvatar->Show(std::move(sprite)); }

void UIStatus::HidePreviewAvatar() {
    if (previewAvatar->ActiveSelf()) previewAvatar->Hide();
}

// Exactly one of the two icons is on. Nothing here listens for muting, so whoever changes it has
// to call this.
void UIStatus::UpdateMusicButtonUI() {
    musicOnGO->SetActive(!G::Audio()->isMuteBGM());
    musicOffGO->SetActive(G::Audio()->isMuteBGM());
}

void UIStatus::ShowOnlyExtraMenu(bool extraOnly) {
    nonExtraGO->SetActive(!extraOnly);
    statusBGImage->SetActive(!extraOnly);
}

// The floating menu calls this each time it places the bar, so no overlay survives a change of
// screen with the bar moved away beneath it.
void UIStatus::Reset() {
    uiSetting->Reset();
    panelGameShop->Reset();
    panelInventory->Reset();
    G::Popup()->SetFloatingMainMenuInFront(false);
    HideExtra();
}

// Shows nothing itself; the caller opens its panel afterwards. A panel of the given type is left
// alone, so an open shop can simply switch its page. The others are closed by force, even in the
// middle of fading out.
void UIStatus::OpenPanels(PanelType type) {
    const auto close = [type](PanelType other, UIPopup* panel) {
        if (other != type && panel->isActive) panel->ForceHide();
    };
    close(PanelType::Inventory, panelInventory);
    close(PanelType::GameShop, panelGameShop);
    close(PanelType::MusicJuke, panelMusic);
}

bool UIStatus::IsAnyPanelOpen() const {
    return panelInventory->isActive || panelGameShop->isActive || panelMusic->isActive;
}

void UIStatus::UI_PressedAvatar() {
    if (IsOnStoryMenu()) return;
    OpenPanels(PanelType::Inventory);
    panelInventory->Show();
}

void UIStatus::UI_PressedXP() { OpenShop(RewardType::Exp); }
void UIStatus::UI_PressedKey() { OpenShop(RewardType::Key); }
void UIStatus::UI_PressedMoney() { OpenShop(RewardType::Money); }
void UIStatus::UI_PressedVaduzid() { OpenShop(RewardType::VadUzid); }

void UIStatus::OpenShop(RewardType page) {
    if (IsOnStoryMenu()) return;
    OpenPanels(PanelType::GameShop);
    panelGameShop->Show(page);
}

// Works as a toggle, and unlike the shop and the inventory it also opens on the story menu.
void UIStatus::UI_PressedMusic() {
    HideExtra();
    if (panelMusic->isActive) return panelMusic->Hide();
    OpenPanels(PanelType::MusicJuke);
    panelMusic->ShowMusicPanel();
}

void UIStatus::UI_PressedSetting() {
    HideExtra();
    uiSetting->Show();
}

// An avatar may lack a character, and then there is nothing to customize.
void UIStatus::UI_PressedChangeAvatar() {
    HideExtra();
    const CharExpression* avatar = G::Player()->Avatar();
    if (avatar && avatar->Character()) G::Popup()->ShowCharacterCustomize(avatar->Character());
}

void UIStatus::UI_PressedScreenCapture() { StartRoutine(ShareScreen()); }

// The extra menu is closed and the sharing image put up before the screenshot is requested. The
// image then stays until the end of the next frame, so that it is on screen for a fully drawn
// frame; taking it down right after the request could leave it out of the picture.
Routine UIStatus::ShareScreen() {
    HideExtra();
    sharingAdsImage->SetActive(true);
    G::ThirdParty()->ShareSocial()->ShareScreenshotWithText("");
    co_await NextFrame();
    co_await EndOfFrame();
    sharingAdsImage->SetActive(false);
}

// A blank entry is not saved, and the field goes back to the current name.
void UIStatus::UI_OnEndEditInputText(const std::string& name) {
    if (Strings::IsBlank(name)) return UpdateName();
    G::User()->SetDisplayName(name);
}

REFLECT(UIStatus) {
    FIELDS(panelGameShop, panelInventory, panelMusic, uiSetting);
    FIELDS(canvasGroup, previewAvatar);
    FIELDS(nonExtraGO, extraGO, musicOnGO, musicOffGO, timerBgGO, editNameButton, changeAvatarButton);
    FIELDS(imageAvatar, imageAvatarCircle, statusBGImage, sharingAdsImage, imageEXPBar);
    FIELDS(textLevel, textEXP, textKey, textMoney, textVaduzid, textTimerKey, textNameInput);
    METHODS(UI_PressedAvatar, UI_PressedXP, UI_PressedKey, UI_PressedMoney, UI_PressedVaduzid);
    METHODS(UI_PressedMusic, UI_PressedSetting, UI_PressedChangeAvatar);
    METHODS(UI_PressedExtra, UI_PressedScreenCapture, UI_PressedEditName, UI_OnEndEditInputText);
}

}  // namespace narvelle
