#pragma once

#include "content/records/UserSave.h"
#include "core/G.h"
#include "core/engine/AbstractEngine.h"
#include "platform/base/Routine.h"

namespace narvelle {

class Reward;

struct InviteResponse {
    std::string UserId;
    std::string AccountType;
    int Invited = 0;  ///< how many recipients the server counted for this request
    std::optional<narvelle::InviteData> InviteData;
};
BOOST_DESCRIBE_STRUCT(InviteResponse, (), (UserId, AccountType, Invited, InviteData))

/// Reports the player's invitations to the game server, and collects the rewards for them every five minutes of play.
class InviteManager : public AbstractEngine<InviteManager> {
public:
    /// Each carries the success and the reply's detail.
    Event<bool, const std::string&, const InviteResponse&> OnInvite;
    Event<bool, const std::string&, std::shared_ptr<Reward>> OnFetchReward;
    Event<bool, const std::string&> OnResetInvite;

    /// One that the server has not taken goes again after the next login that it accepts, and a minute after each
    /// failure.
    void Invite(SocialAccountType accountType, const std::vector<std::string>& accountIdList);
    void FetchReward(SocialAccountType accountType);
    void ResetInvite(SocialAccountType accountType);

    bool UseUpdate() const override { return true; }
    double UpdateInterval() const override { return 300; }
    void PreInit() override;
    void InitializeEngine() override;
    void UpdateEngine() override { FetchReward(SocialAccountType::Facebook); }

private:
    void sendUnsentInvites();
    void sendUnsentInvitesLater();

    RoutineHandle _resend;
};

}  // namespace narvelle
