#pragma once

#include "platform/device/SignInService.h"
#include "services/social/SocialLogin.h"

namespace narvelle {

/// Signs the player in with a Google account.
class GoogleManager : public SocialLogin {
public:
    static constexpr const char* GOOGLE_LOGGEDON_EVENT = "OnGoogleLoggedOn";
    static constexpr const char* GOOGLE_LOGGEDOUT_EVENT = "OnGoogleLoggedOut";

    GoogleManager() : SocialLogin(SocialAccountType::Google) {}

    void Initialize() override;
    /// A cancel raises `OnCancelled` and then `OnLoggedOut`; an error raises nothing.
    void Login() override;
    /// The SDK stays signed in, so the next login may not ask again.
    void LogOut() override;

private:
    void HandleSignIn(const SignInResult& result);

    SignInConfiguration _googleConfig;
};

}  // namespace narvelle
