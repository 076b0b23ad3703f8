#pragma once

#include <set>

#include "content/records/UserSave.h"
#include "core/G.h"
#include "core/engine/AbstractEngine.h"
#include "platform/base/Routine.h"

namespace narvelle {

struct EventItem;
struct SocialAccountSave;
template <class T>
struct APIResponse;

/// The player's account on the game server. It registers a guest when there is none, and is initialised only once the
/// server has accepted the login. Until it does, the other engines start without this one.
class UserManager : public AbstractEngine<UserManager> {
public:
    using UserReply = APIResponse<std::optional<UserSave>>;
    using ReplyHandler = std::function<void(bool success, const UserReply& response)>;
    using SuccessHandler = std::function<void(bool success)>;

    Event<> OnLoggedOn;
    Event<> OnRegistered;
    /// Null when the server lists no account of the type that was linked.
    Event<AccountSave*> OnAccountConnected;
    Event<AccountSave*> OnAccountDisconnected;
    /// The server took or refused a link of that network. A request that got no reply has no answer.
    Event<SocialAccountType> OnLinkAnswered;

    /// These read as empty until the player's data is loaded.
    std::string UserID() const { return _saveData->UserId; }
    void SetUserID(std::string id) { _saveData->UserId = std::move(id); }
    std::string UserName() const { return _saveData->UserName; }
    void SetUserName(std::string name) { _saveData->UserName = std::move(name); }
    const Secret& Password() const { return _saveData->Password; }
    void SetPassword(std::string password) { _saveData->Password = std::move(password); }
    /// The most characters that a display name holds, which is what the name field takes.
    static constexpr int kDisplayNameLength = 24;

    std::string DisplayName() const { return _saveData->DisplayName; }
    /// The server is not told. A longer name, as a server or an older save may give, is cut as the field would cut it.
    void SetDisplayName(std::string_view name);
    RowList<AccountSave>& Accounts() const { return _saveData->Accounts; }
    void SetAccounts(const RowList<AccountSave>& accounts) { _saveData->Accounts = accounts; }

    bool IsLoggedOn() const { return !_saveData->UserId.empty(); }
    /// Empty unless a linked account has an affiliate id.
    std::string ReferralLink() const;
    bool IsAffiliateUser() const { return !ReferralLink().empty(); }
    AccountSave* GetAccount(SocialAccountType accountType) const;
    /// True while a link or unlink of that network waits for the server to take it.
    bool IsLinkWaiting(SocialAccountType accountType) const;
    std::string ToString() const { return _saveData->ToString(); }

    void PreInit() override;
    void InitializeEngine() override;

    /// Each is one server message. Every handler may be null.
    void Register(ReplyHandler onCompleted);
    void Login(ReplyHandler onCompleted);
    void ConnectAccount(SocialAccountType accountType, std::string accountId, std::string email,
                        std::function<void(bool success, const UserSave* userSave)> onCompleted);
    void DisconnectAccount(SocialAccountType accountType, SuccessHandler onCompleted);
    void GetAffiliateId(AccountSave* account, SuccessHandler onCompleted);
    void fetchAffiliateId(Action onCompleted);
    /// For a named event that leads to the server: marks it done once the server has accepted the account, and leaves
    /// it to be sent again until then. True when it is taken.
    bool TakeOnceLoggedOn(EventItem* item) const;

private:
    void initializeUser();
    /// Keeps a link or unlink wherever the player's sign-in flags, which hold what the player chose, and the record,
    /// which holds what the server last reported, disagree with none waiting: the game may have closed before the save
    /// that held it. A sign-in whose profile the save lacks is undone first, since it can't be linked.
    void keepDisagreeingLinks();
    void Forget();
    void RetryLater();
    void Later(Action action);
    void HandleLogin(bool success, const UserReply& response);
    void TakeOver(const std::optional<UserSave>& reported);
    void onEventCalled(EventItem* item);
    void onSocialConnected(EventItem* item, SocialAccountType type);
    void onSocialDisconnected(EventItem* item, SocialAccountType type);
    /// The player's latest link, of that profile, or unlink, without one, waits in the save from before it is sent
    /// until the server has taken it, and goes again after the next login that the server accepts and a minute after
    /// each failure.
    void keepLink(SocialAccountType type, const SocialAccountSave* profile);
    void sendLinks();
    void sendLink(SocialAccountType type);

    UserSave _noAccount;
    UserSave* _saveData = &_noAccount;
    bool _isLoggingOn = false;
    std::set<SocialAccountType> _linking;  ///< the networks whose link or unlink is on its way
    RoutineHandle _resend;
};

}  // namespace narvelle
