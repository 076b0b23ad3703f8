#pragma once

#include "platform/base/Routine.h"
#include "platform/device/SocialNetwork.h"
#include "services/social/SocialLogin.h"

namespace narvelle {

/// Logs the player in at Facebook, reads the profile and the friends, and sends invitations.
class FacebookManager : public SocialLogin {
public:
    static constexpr const char* FACEBOOK_LOGGEDON_EVENT = "OnFacebookLoggedOn";
    static constexpr const char* FACEBOOK_LOGGEDOUT_EVENT = "OnFacebookLoggedOut";

    using FriendsHandler = std::function<void(const std::vector<std::string>& ids)>;
    using ErrorHandler = std::function<void(const std::string& error)>;

    FacebookManager() : SocialLogin(SocialAccountType::Facebook) {}

    void Initialize() override;
    /// A login that fails counts as cancelled.
    void Login() override;
    void LogOut() override;
    /// Opens the invitation dialog, after a login if that is needed, and then once the server has answered the
    /// account's link or a few seconds have passed. Ignored while an invitation waits for the link.
    void Invite();
    /// An invitation that waits opens no dialog.
    void CancelInvitation();
    void GetPlayersFriendFB_ID(FriendsHandler onFinished, ErrorHandler onError);

private:
    void HandleInitialized();
    void HandleLogin();
    void HandleProfile(const GraphReply& reply);
    Routine ShowInvitationOnceLinked();
    void ShowInvitation();
    static void HandleInvitation(const std::optional<AppRequestResult>& result);
    static Routine CollectFriends(std::string pageText, FriendsHandler onFinished, ErrorHandler onError);

    /// Owns the subscriptions of an invitation that waits for its login.
    std::optional<Owner> _waitingInvitation;
    RoutineHandle _waitingLink;  ///< an invitation that waits for the link of its login
};

}  // namespace narvelle
