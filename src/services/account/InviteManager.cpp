/*
 * Sends invitations, reward requests and resets to the server's invite service and raises an event
 * with each outcome. Invitations are also kept in the saved user data until the server accepts
 * them. A failed one is sent again after a delay, and whatever is still kept goes out at the next
 * log-on. Rewards and resets are not repeated here.
 */
#include "services/account/InviteManager.h"

#include "content/DataManager.h"
#include "core/Accessor.h"
#include "economy/PlayerManager.h"
#include "economy/rewards/RewardFactory.h"
#include "services/ServerMessage.h"
#include "services/account/UserManager.h"

namespace narvelle {
namespace {

constexpr const char* kInviteService = "Invite";

// Filled by position in `Invite`, so the members must keep this order.
struct InviteRequest {
    std::string UserId;
    std::string AccountType;
    std::vector<std::string> AccountIdList;
};
BOOST_DESCRIBE_STRUCT(InviteRequest, (), (UserId, AccountType, AccountIdList))

struct FetchRewardRequest {
    // The reset uses the same body under another name; only the message type tells the two
    // requests apart.
    std::string UserId;
    std::string AccountType;
};
BOOST_DESCRIBE_STRUCT(FetchRewardRequest, (), (UserId, AccountType))

using ResetInviteRequest = FetchRewardRequest;

struct FetchRewardResponse {
    // The type is qualified because the member has the same name and would otherwise hide it.
    narvelle::RewardType RewardType = narvelle::RewardType::None;
    double RewardValue = 0;
};
BOOST_DESCRIBE_STRUCT(FetchRewardResponse, (), (RewardType, RewardValue))

}  // namespace

G_ACCESSOR(Invite, InviteManager);

void InviteManager::PreInit() {
    // Invitations are the account's.
    InitializeAfter(G::Player(), G::User());
    // Picks up invitations left over from an earlier run, once there is a user id to send them
    // under.
    G::User()->OnLoggedOn.Resubscribe(this, [this] { sendUnsentInvites(); });
    AbstractEngine::PreInit();
}

void InviteManager::InitializeEngine() {
    if (CanInitialize()) AbstractEngine::InitializeEngine();
}

void InviteManager::Invite(SocialAccountType accountType, const std::vector<std::string>& accountIdList) {
    CDebug::Log("Invite : {}, {}", accountType, Json::ToString(accountIdList));
    // The friends have been asked, so the invitation waits on the disk from before it leaves until the server has taken
    // it. The server counts each friend once, so the same friends are kept once.
    const UnsentInvite invite{.AccountType = accountType, .AccountIdList = accountIdList};
    std::vector<UnsentInvite>& unsent = G::Data()->UserData.UnsentInvites;
    // A resend comes through here too and finds its own entry, so one kept invitation stays one
    // however often it fails.
    if (std::ranges::find(unsent, invite) == unsent.end()) unsent.push_back(invite);
    G::Data()->save();
    // The reply comes in a later frame, so the handler holds its own copies of the invitation and
    // the account type.
    const auto onReply = [=, this](const APIResponse<InviteResponse>& response) {
        const bool success = response.ResponseCode == 0;
        if (!success) {
            CDebug::LogError("Failed to invite : {}", response.ResponseDetail);
            sendUnsentInvitesLater();
        } else {
            // The list is fetched anew and searched by value, since other invitations may have
            // been added or removed while the request was under way.
            std::vector<UnsentInvite>& kept = G::Data()->UserData.UnsentInvites;
            if (const auto taken = std::ranges::find(kept, invite); taken != kept.end()) kept.erase(taken);
            // The account may be gone by the time of the reply; then there are no counters to
            // update, but the event is still raised.
            if (AccountSave* account = G::User()->GetAccount(accountType)) {
                account->InviteData = response.MessageBody.InviteData;
                CDebug::Log("Account invited ... : {}", *account);
            }
        }
        OnInvite.Raise(success, response.ResponseDetail, response.MessageBody);
    };
    const InviteRequest request{G::User()->UserID(), ToText(accountType), accountIdList};
    SendMessage<InviteResponse>(kInviteService, "invite", request, Guard(onReply));
}

void InviteManager::sendUnsentInvites() {
    // Loops over a copy, because `Invite` works on the kept list itself.
    for (const UnsentInvite& invite : std::vector(G::Data()->UserData.UnsentInvites))
        Invite(*invite.AccountType, invite.AccountIdList);
}

void InviteManager::sendUnsentInvitesLater() {
    // Failures that arrive while a resend is pending share it: after three of them the kept list
    // goes out once, not three times.
    if (!_resend.IsRunning()) _resend = After(APITools::kResendSeconds, [this] { sendUnsentInvites(); });
}

void InviteManager::FetchReward(SocialAccountType accountType) {
    const auto onReply = [this](const APIResponse<FetchRewardResponse>& response) {
        const bool success = response.ResponseCode == 0;
        // Stays null on failure, so listeners have to look at `success` before they use the
        // reward.
        std::shared_ptr<Reward> reward;
        if (success) {
            reward = RewardFactory::CreateReward(response.MessageBody.RewardType, response.MessageBody.RewardValue);
            CDebug::Log("Invite reward : {}", reward.get());
            reward->FetchReward(1);
            // The server has counted those friends and never pays for them again, so the reward can't wait for the
            // next periodic save: the game may be killed at any moment.
            G::Data()->save();
            CDebug::Log("Invite reward saved");
        } else {
            CDebug::LogError("Failed to fetchReward : {}", response.ResponseDetail);
        }
        // Raised after the reward has been granted and saved, so listeners already see the
        // player's new state.
        OnFetchReward.Raise(success, response.ResponseDetail, reward);
    };
    const FetchRewardRequest request{G::User()->UserID(), ToText(accountType)};
    SendMessage<FetchRewardResponse>(kInviteService, "fetchReward", request, Guard(onReply));
}

// Changes nothing on the device; the result reaches the game only through `OnResetInvite`.
void InviteManager::ResetInvite(SocialAccountType accountType) {
    const auto onReply = [this](const APIResponse<NoBody>& response) {
        const bool success = response.ResponseCode == 0;
        success ? CDebug::Log("ResetInvite success ...")
                : CDebug::LogError("Failed to resetInvite : {}", response.ResponseDetail);
        OnResetInvite.Raise(success, response.ResponseDetail);
    };
    const ResetInviteRequest request{G::User()->UserID(), ToText(accountType)};
    SendMessage<NoBody>(kInviteService, "resetInvite", request, Guard(onReply));
}

}  // namespace narvelle
