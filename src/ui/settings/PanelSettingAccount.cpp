/*
 * Shows whether Facebook and Google are linked and lets the player log in or out of each. The
 * state is read from the player whenever the page is shown, and the services' events keep it
 * current after that. A click only asks for the change; the button and the linked mark follow when
 * the event comes.
 */
#include "ui/settings/PanelSettingAccount.h"

#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"
#include "services/ThirdPartyManager.h"
#include "services/social/FacebookManager.h"
#include "services/social/GoogleManager.h"
#include "ui/framework/Localize.h"

namespace narvelle {

void PanelSettingAccount::OnShow() {
    ShowFacebook(G::Player()->IsFacebookLoggedOn());
    ShowGoogle(G::Player()->IsGoogleLoggedOn());
}

void PanelSettingAccount::OnBegin() {
    fbLoginBtn->OnClick.Subscribe(this, &PanelSettingAccount::ClickFBLoginBtn);
    googleSignInBtn->OnClick.Subscribe(this, &PanelSettingAccount::ClickGoogleSigninBtn);
    const ThirdPartyManager* services = G::ThirdParty();
    // A login takes effect through these events, so a change begun elsewhere reaches the page too.
    services->Facebook()->OnLoggedOn.Subscribe(this, [this] { ShowFacebook(true); });
    services->Facebook()->OnLoggedOut.Subscribe(this, [this] { ShowFacebook(false); });
    services->Google()->OnLoggedOn.Subscribe(this, [this] { ShowGoogle(true); });
    services->Google()->OnLoggedOut.Subscribe(this, [this] { ShowGoogle(false); });
}

void PanelSettingAccount::ClickFBLoginBtn() {
    FacebookManager* facebook = G::ThirdParty()->Facebook();
    // Decided from the player's state at the click, not from the button's text.
    G::Player()->IsFacebookLoggedOn() ? facebook->LogOut() : facebook->Login();
}

void PanelSettingAccount::ClickGoogleSigninBtn() {
    GoogleManager* google = G::ThirdParty()->Google();
    G::Player()->IsGoogleLoggedOn() ? google->LogOut() : google->Login();
}

void PanelSettingAccount::ShowFacebook(bool linked) {
    // The button names what a click will do, so a linked account reads as logout.
    fbBtnText->SetText(Localize(linked ? "PanelSettingAccount_ButtonLogoutFB" : "PanelSettingAccount_ButtonLoginFB"));
    fbLinkedTextObj->SetActive(linked);
}

void PanelSettingAccount::ShowGoogle(bool linked) {
    googleBtnText->SetText(
        Localize(linked ? "PanelSettingAccount_ButtonLogoutGoogle" : "PanelSettingAccount_ButtonLoginGoogle"));
    googleLinkedTextObj->SetActive(linked);
}

REFLECT(PanelSettingAccount) {
    FIELDS(googleSignInBtn, fbLoginBtn, googleBtnText, fbBtnText, googleLinkedTextObj, fbLinkedTextObj);
}

}  // namespace narvelle
