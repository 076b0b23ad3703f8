/*
 * Signs the player in with Google and records the outcome. Initialize prepares the configuration
 * that Login completes and sends; the answer arrives in HandleSignIn, which stores the account and
 * then raises the events through the base class.
 */
#include "services/social/GoogleManager.h"

#include "content/records/PlayerSave.h"
#include "core/CDebug.h"
#include "core/G.h"
#include "economy/PlayerManager.h"
#include "services/ServiceSettings.h"

namespace narvelle {

void GoogleManager::Initialize() {
    _googleConfig = {.WebClientId = Settings::Read<ServiceSettings>().WEB_CLIENT_ID, .RequestIdToken = true};
    ReportReady();
}

void GoogleManager::Login() {
    _googleConfig.RequestEmail = _googleConfig.RequestAuthCode = true;
    Service<SignInService>().SignIn(_googleConfig, Guard([this](const SignInResult& result) { HandleSignIn(result); }));
}

void GoogleManager::HandleSignIn(const SignInResult& result) {
    const bool success = result.Error.empty() && !result.Cancelled;
    CDebug::Log("Google sign-in : {}, success : {}", result.Error, success);
    G::Player()->SetIsGoogleLoggedOn(success);
    if (success) {
        // Filled before AnnounceLogin, which reads the same profile again to send it.
        SocialAccountSave* profile = Profile();
        profile->AccountId = result.UserId;
        profile->DisplayName = result.DisplayName;
        profile->Email = result.Email;
        profile->Token = result.IdToken;
        AnnounceLogin(GOOGLE_LOGGEDON_EVENT);
    } else if (result.Cancelled) {
        ReportCancelled();
    } else {
        return;
    }
    RefreshStatus(success);
}

void GoogleManager::LogOut() {
    G::Player()->SetIsGoogleLoggedOn(false);
    // The profile is already gone after this call, so RefreshStatus is needed here only to raise
    // OnLoggedOut.
    AnnounceLogout(GOOGLE_LOGGEDOUT_EVENT);
    RefreshStatus(false);
}

}  // namespace narvelle
