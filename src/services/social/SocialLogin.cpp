/*
 * Holds the closing steps that the logins share: a subclass fills the profile, announces it on the
 * event queue and then lets RefreshStatus raise the local event.
 */
#include "services/social/SocialLogin.h"

#include "content/records/PlayerSave.h"
#include "core/CDebug.h"
#include "core/G.h"
#include "core/engine/EventQueueEngine.h"
#include "economy/PlayerManager.h"

namespace narvelle {

SocialAccountSave* SocialLogin::Profile() const { return G::Player()->GetAccountSave(_type); }

void SocialLogin::AnnounceLogin(const char* eventName) const {
    G::EventQueue()->CallEvent(eventName, {*Profile()}, false);
}

void SocialLogin::AnnounceLogout(const char* eventName) const {
    // The profile goes first, since the unlink is saved as it is taken.
    G::Player()->RemoveAccountSave(_type);
    G::EventQueue()->CallEvent(eventName, {}, false);
}

void SocialLogin::ReportCancelled() const {
    CDebug::Log("User cancelled login");
    OnCancelled.Raise();
}

void SocialLogin::RefreshStatus(bool loggedOn) const {
    if (loggedOn) return OnLoggedOn.Raise();
    // A cancelled Google sign-in comes here without AnnounceLogout, so the profile has to be
    // removed here too.
    G::Player()->RemoveAccountSave(_type);
    OnLoggedOut.Raise();
}

}  // namespace narvelle
