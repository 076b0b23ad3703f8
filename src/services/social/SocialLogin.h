#pragma once

#include "content/records/SocialAccountType.h"
#include "services/IThirdParty.h"

namespace narvelle {

struct SocialAccountSave;

/// The login at one social network. It keeps the player's profile, and has the `UserManager` link and unlink the
/// account through the event queue.
class SocialLogin : public Owner, public IThirdParty {
public:
    Event<> OnLoggedOn;
    Event<> OnLoggedOut;
    Event<> OnCancelled;

    virtual void Login() = 0;
    virtual void LogOut() = 0;

protected:
    explicit SocialLogin(SocialAccountType type) : _type(type) {}

    /// Made when it is missing.
    SocialAccountSave* Profile() const;
    void AnnounceLogin(const char* eventName) const;
    void AnnounceLogout(const char* eventName) const;
    void ReportCancelled() const;
    /// Raises `OnLoggedOn`, or forgets the profile and raises `OnLoggedOut`.
    void RefreshStatus(bool loggedOn) const;

private:
    SocialAccountType _type;
};

}  // namespace narvelle
