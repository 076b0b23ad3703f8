/*
 * Runs the start screen: it waits for the engines, then either goes on to the story menu or offers
 * the play and login buttons. OnBegin handles the case where the engines are ready already;
 * otherwise OnInitialized is called as they finish and acts once the last one has. UpdateUI skips
 * the buttons for a remembered login. The play button, a login and that shortcut all leave through
 * ButtonPressedPlay.
 */
#include "ui/loading/UILoadingInitial.h"

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "characters/CharacterManager.h"
#include "content/GameDBEngine.h"
#include "content/LocalizationManager.h"
#include "core/CDebug.h"
#include "economy/PlayerManager.h"
#include "economy/shop/GameItemManager.h"
#include "platform/reflect/Reflect.h"
#include "services/ThirdPartyManager.h"
#include "services/social/FacebookManager.h"
#include "services/social/GoogleManager.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/widgets/UIAnimation.h"

namespace narvelle {
namespace {

std::vector<IEngine*> NeededEngines() {
    // The one list behind waiting, subscribing and unsubscribing, so an engine added here is
    // covered by all three. It is built anew at each call and holds whatever the accessors return
    // then.
    return {G::GameDB(), G::Character(), G::ThirdParty(), G::GameItem(), G::Sound(), G::Music()};
}

bool EnginesReady() { return std::ranges::all_of(NeededEngines(), &IEngine::Initialized); }

bool IsLoginRemembered() {
    const PlayerManager* player = G::Player();
    return player->IsFacebookLoggedOn() || player->IsGoogleLoggedOn() || player->IsAppleLoggedOn();
}

void StartJukebox() {
    for (MusicAlbum* album : G::Music()->Albums.ToList()) {
        // Looks for the first album that is free and not yet owned, takes it and stops. With
        // prices 0 (owned), 0 and 5, the second is taken; one call adds at most one album.
        if (album->Bought() || album->Price() != 0) continue;
        G::Music()->Buy(album, false);
        break;
    }
    G::Music()->Play();
}

}  // namespace

void UILoadingInitial::OnCreate() {
    // Show and Hide fade this group, so it has to exist before either runs.
    canvasGroup = Object()->GetOrAddComponent<CanvasGroup>();
    buttonPlay->OnClick.Subscribe(this, &UILoadingInitial::ButtonPressedPlay);
    buttonLoginFacebook->OnClick.Subscribe(this, [] { G::ThirdParty()->Facebook()->Login(); });
    buttonLoginGooglePlay->OnClick.Subscribe(this, [] { G::ThirdParty()->Google()->Login(); });
}

void UILoadingInitial::OnShow() {
    UILoading::OnShow();
    for (IEngine* engine : NeededEngines()) engine->OnInitialized.Subscribe(this, &UILoadingInitial::OnInitialized);
    // The first texts may be fallbacks, so they are set again once the language is loaded.
    // Resubscribe keeps a second showing from adding a second handler.
    G::Localization()->OnInitialized.Resubscribe(this, &UILoadingInitial::UpdateLocalization);
}

void UILoadingInitial::OnHide() {
    UILoading::OnHide();
    for (IEngine* engine : NeededEngines()) {
        // An engine may be null by the time the screen is hidden, which OnShow doesn't allow for.
        if (engine) engine->OnInitialized.Unsubscribe(this);
    }
}

void UILoadingInitial::OnBegin() {
    Init();
    // Comes after Init, which sets the total to zero.
    numFileTotal = 2;
    // Nothing can be pressed while the engines start. UpdateUI later shows the first three again,
    // and the Gamecenter button stays hidden.
    for (Button* button : {buttonPlay, buttonLoginFacebook, buttonLoginGooglePlay, buttonLoginGamecenter}) {
        button->SetActive(false);
    }
    UpdateLocalization();
    G::Popup();  // the host tells of a damaged save or a full disk, even if the start-up gets no further
    // Not an error: OnInitialized takes over when the remaining engines are done.
    if (!EnginesReady()) return;
    FollowLogins();
    // isGuest is set by ButtonPressedPlay, so a player who has been through this screen before in
    // the same run goes straight on.
    G::UI()->isGuest ? ButtonPressedPlay() : UpdateUI();
}

void UILoadingInitial::OnInitialized(IEngine* sender) {
    CDebug::Log("nuro UILoadingInitial.onInitialized({}).", sender);
    // Called for one engine at a time; the calls before the last one end here.
    if (!EnginesReady()) return;
    FollowLogins();
    // The UI and the popups are set up before UpdateUI, which may change to the story menu at
    // once.
    G::UI()->Init();
    G::Popup()->Init();
    UpdateUI();
    // Runs even if UpdateUI has already left this screen, so the music starts in both cases.
    StartJukebox();
}

void UILoadingInitial::FollowLogins() {
    for (SocialLogin* login :
         std::initializer_list<SocialLogin*>{G::ThirdParty()->Google(), G::ThirdParty()->Facebook()}) {
        // Both OnBegin and OnInitialized come here, so Resubscribe is used to keep one login from
        // being handled twice.
        login->OnLoggedOn.Resubscribe(this, &UILoadingInitial::ButtonPressedPlay);
        login->OnLoggedOut.Resubscribe(this, &UILoadingInitial::UpdateUI);
    }
}

void UILoadingInitial::Show() {
    UILoading::Show();
    UIAnimation::FadeIn(canvasGroup);
    UpdateUI();
}

void UILoadingInitial::Hide() {
    UILoading::Hide();
    UIAnimation::FadeOut(canvasGroup);
}

void UILoadingInitial::UpdateUI() {
    UpdateLocalization();
    // A remembered login leaves the screen here, before any button is shown.
    if (IsLoginRemembered()) return ButtonPressedPlay();
    panelLoadingBar->SetActive(false);
    for (Button* button : {buttonPlay, buttonLoginFacebook, buttonLoginGooglePlay}) button->SetActive(true);
}

void UILoadingInitial::UpdateLocalization() {
    // These texts can be needed before a language is loaded, so they bring their own English
    // wording.
    textDownloading->SetText(LocalizeOr("UILoadingInitial_Downloading", "DOWNLOADING"));
    textButtonFacebook->SetText(LocalizeOr("UILoadingInitial_ButtonFacebook", "Login via Facebook"));
    textButtonGoogle->SetText(LocalizeOr("UILoadingInitial_ButtonGoogle", "Login via Google"));
    textButtonGamecenter->SetText(LocalizeOr("UILoadingInitial_ButtonGamecenter", "Login Gamecenter"));
    textPlay->SetText(IsLoginRemembered() ? LocalizeOr("UILoadingInitial_Play", "Play")
                                          : LocalizeOr("UILoadingInitial_PlayGuest", "Play as guest"));
}

void UILoadingInitial::ButtonPressedPlay() {
    G::UI()->isGuest = true;
    Hide();
    G::UI()->ChangeState(StateMenu::storyMenu);
}

void UILoadingInitial::OnDownloadError(const std::string& message) {
    // Completes the base's failure path: the queue is already halted, and the button of this popup
    // resumes it.
    OfferRetry(message, LocalizeOr("UILoadingInitial_OnDownloadError_Yes", "Retry"));
}

REFLECT(UILoadingInitial, UILoading) {
    FIELDS(panelLoadingBar, buttonPlay, buttonLoginFacebook, buttonLoginGooglePlay, buttonLoginGamecenter);
    FIELDS(textPlay, textDownloading, textButtonFacebook, textButtonGoogle, textButtonGamecenter);
}

}  // namespace narvelle
