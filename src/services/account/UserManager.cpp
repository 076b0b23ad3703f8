/*
 * Keeps the player's account on the game server, and its links to social networks, in step with
 * what the player chose on this device. Starting up logs in, after registering a guest when the
 * save has no user id, and tries again until the server accepts. Then the affiliate ids are
 * fetched, the engine counts as initialised and the waiting links go out. A sign-in or sign-out
 * event becomes a record in UnsentLinks, which is saved, sent, and removed once the server has
 * taken that very record. The account itself lives in the game's saved data, which _saveData
 * points at from InitializeEngine on.
 */
#include "services/account/UserManager.h"

#include <limits>

#include "content/DataManager.h"
#include "content/PlayerAccount.h"
#include "core/Accessor.h"
#include "core/LumoThread.h"
#include "core/engine/EventQueueEngine.h"
#include "core/engine/GameEngine.h"
#include "economy/PlayerManager.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/reflect/Reflect.h"
#include "platform/storage/KeyStore.h"
#include "services/ServerMessage.h"
#include "services/ServiceSettings.h"
#include "services/account/AccountMessages.h"
#include "services/social/FacebookManager.h"
#include "services/social/GoogleManager.h"

namespace narvelle {
namespace {

constexpr const char* kUserService = "User";
// A login refused with this code makes HandleLogin drop the stored account, so that the next try
// registers a new guest.
constexpr int kUnknownAccount = 56;
// The wait between tries to log in or register. Links that failed wait for
// APITools::kResendSeconds instead.
constexpr float kRetrySeconds = 3;

/// What the player last chose at that social network.
bool IsSignedIn(SocialAccountType type) {
    const PlayerManager* player = G::Player();
    switch (type) {
        case SocialAccountType::Facebook: return player->IsFacebookLoggedOn();
        case SocialAccountType::Google: return player->IsGoogleLoggedOn();
        case SocialAccountType::Apple: return player->IsAppleLoggedOn();
    }
    return false;
}

/// Undoes a sign-in on this device alone.
void SignOut(SocialAccountType type) {
    PlayerManager* player = G::Player();
    switch (type) {
        case SocialAccountType::Facebook: player->SetIsFacebookLoggedOn(false); break;
        case SocialAccountType::Google: player->SetIsGoogleLoggedOn(false); break;
        case SocialAccountType::Apple: player->SetIsAppleLoggedOn(false); break;
    }
    // The stored profile goes with the flag. The server hears nothing from here;
    // keepDisagreeingLinks compares the flag with the server's record afterwards and keeps an
    // unlink if they differ.
    player->RemoveAccountSave(type);
}

}  // namespace

G_ACCESSOR(User, UserManager);

// The first account in list order that has an affiliate id wins. With the ids "", "a1" and "b2"
// the link ends in "?ref=a1".
std::string UserManager::ReferralLink() const {
    for (const AccountSave& account : Accounts()) {
        if (account.AffiliateId.empty()) continue;
        return Settings::Read<ServiceSettings>().TAPFILLIATE_URL + "?ref=" + account.AffiliateId;
    }
    return "";
}

// The result points into the save's own list, so it holds only until that list changes. Case is
// ignored, so a record that says "facebook" is found for Facebook.
AccountSave* UserManager::GetAccount(SocialAccountType accountType) const {
    for (AccountSave& account : Accounts()) {
        if (Strings::EqualsIgnoreCase(account.AccountType, ToText(accountType))) return &account;
    }
    return nullptr;
}

bool UserManager::IsLinkWaiting(SocialAccountType accountType) const {
    return G::Data()->UserData.UnsentLinks.Find(RowKey::IgnoringCase(ToText(accountType))) != nullptr;
}

void UserManager::PreInit() {
    // The sign-in flags and profiles that keepDisagreeingLinks reads belong to the player's
    // engine, so that one has to come first.
    InitializeAfter(G::Player());
    // Listening starts before the login, so a sign-in that happens meanwhile is already kept as an
    // unsent link; sendLink holds it back until the engine is initialised.
    G::EventQueue()->OnEventCalled.Resubscribe(this, &UserManager::onEventCalled);
    AbstractEngine::PreInit();
}

void UserManager::InitializeEngine() {
    // _isLoggingOn stays set through all retries until a login is accepted, so a further call
    // meanwhile starts no second chain of requests.
    if (!CanInitialize() || _isLoggingOn) return;
    _isLoggingOn = true;
    _saveData = &G::Data()->UserData.User;
    // Setting the name to itself cuts one that an older save holds too long: 30 characters become
    // 24.
    SetDisplayName(DisplayName());
    // This needs _saveData, since GetAccount reads the record through it. What it keeps is sent by
    // HandleLogin after the login.
    keepDisagreeingLinks();
    initializeUser();
}

void UserManager::keepDisagreeingLinks() {
    for (const SocialAccountType type : {SocialAccountType::Facebook, SocialAccountType::Google}) {
        const SocialAccountSave* profile = IsSignedIn(type) ? G::Player()->GetAccountSave(type) : nullptr;
        if (profile && (profile->AccountId.empty() || profile->Email.empty())) {
            // A game that was killed before the save that held the profile can't link the account, and must not claim
            // that it is linked.
            Log::Warning("The sign-in at '{}' lacks its profile and is undone", type);
            SignOut(type);
        }
        // Read again, because SignOut may just have changed it.
        const bool signedIn = IsSignedIn(type);
        // Signed in with no record at the server means a link is missing, and signed out with a
        // record means an unlink is. Both or neither means that they agree. What already waits is
        // newer than the record and stays.
        if (IsLinkWaiting(type) || signedIn == (GetAccount(type) != nullptr)) continue;
        keepLink(type, signedIn ? G::Player()->GetAccountSave(type) : nullptr);
    }
}

void UserManager::initializeUser() {
    if (IsLoggedOn()) return Login([this](bool success, const UserReply& response) { HandleLogin(success, response); });
    // A registration that succeeds has stored a user id, so the second pass takes the login branch
    // with the new name and password.
    Register([this](bool success, const UserReply&) { success ? initializeUser() : RetryLater(); });
}

// A request that got no reply doesn't cost the player their account by way of the empty password,
// since that case asks for a real answer. After Forget there is no user id, so the retry
// registers.
void UserManager::HandleLogin(bool success, const UserReply& response) {
    if (!success) {
        // A password that was lost with the device's key can never be accepted, and the game would never start.
        if (response.ResponseCode == kUnknownAccount || (APITools::IsAnswer(response) && Password().IsEmpty()))
            Forget();
        return RetryLater();
    }
    // The affiliate ids come before the events, so that listeners find ReferralLink ready. A
    // failed fetch doesn't hold up the start, as fetchAffiliateId counts replies and not
    // successes.
    fetchAffiliateId([this] {
        _isLoggingOn = false;
        // This has to precede sendLinks, because sendLink returns at once while the engine isn't
        // initialised.
        AbstractEngine::InitializeEngine();
        sendLinks();
        PlayerAccount::OnLoggedOn().Raise();
        OnLoggedOn.Raise();
    });
}

void UserManager::RetryLater() {
    // Without an account the rest of the game goes on, and this engine joins it once the server accepts one.
    G::Engine()->StartReadyEngines();
    Later([this] { initializeUser(); });
}

void UserManager::Later(Action action) {
    if (LumoThread* thread = LumoThread::Instance()) thread->ExecuteAsync(Guard(std::move(action)), kRetrySeconds);
}

void UserManager::SetDisplayName(std::string_view name) {
    _saveData->DisplayName = Strings::Bounded(name, kDisplayNameLength);
}

// Assigns through the pointer, so the record in the game's data is cleared in place and _saveData
// stays valid. The password and the display name go too.
void UserManager::Forget() { *_saveData = UserSave(); }

// A reply without a user changes nothing. The password is not copied from the reply, and a display
// name only fills an empty one, so the player's own choice wins. The account list is replaced
// whole, which is why a login and a link both fetch the affiliate ids again.
void UserManager::TakeOver(const std::optional<UserSave>& reported) {
    if (!reported) return;
    SetUserID(reported->UserId);
    SetUserName(reported->UserName);
    SetAccounts(reported->Accounts);
    if (DisplayName().empty()) SetDisplayName(reported->DisplayName);
}

void UserManager::Register(ReplyHandler onCompleted) {
    // The number is on the screen and in rating lists, so the password must not follow from it.
    const std::string number = ToText(Random::Range(1, std::numeric_limits<int>::max()));
    // Stored before the request is built from it, and it stays after a success, since TakeOver
    // leaves the password alone.
    SetPassword(KeyStore::RandomSecret());
    // One number serves both names: 1234 gives the user name "guest1234" and the display name
    // "Guest 1234".
    const RegisterRequest request{"guest" + number, Password().Reveal(), "Guest " + number};
    SendMessage<std::optional<UserSave>>(
        kUserService, "register", request, Guard([=, this](const UserReply& response) {
            const auto& user = response.MessageBody;
            // A code of 0 without a user id must count as a failure. Otherwise initializeUser
            // would find no id and register again at once, without the wait of RetryLater.
            const bool success = response.ResponseCode == 0 && user && !user->UserId.empty();
            if (success) {
                TakeOver(user);
                OnRegistered.Raise();
            } else {
                CDebug::LogError("Failed to register : {}", Redacted(response.ResponseDesc));
                // Without an account, the only name here is one that the player chose meanwhile.
                std::string name = DisplayName();
                // Clears the password made for this try, as the next one makes its own. The
                // display name is set aside first because it would go as well.
                Forget();
                SetDisplayName(name);
            }
            if (onCompleted) onCompleted(success, response);
        }));
}

void UserManager::Login(ReplyHandler onCompleted) {
    const LoginRequest request{UserName(), Password().Reveal()};
    SendMessage<std::optional<UserSave>>(kUserService, "login", request, Guard([=, this](const UserReply& response) {
                                             const bool success = response.ResponseCode == 0;
                                             success ? TakeOver(response.MessageBody)
                                                     : CDebug::LogError("Failed to login : {}",
                                                                        Redacted(response.ResponseDesc));
                                             if (onCompleted) onCompleted(success, response);
                                         }));
}

void UserManager::ConnectAccount(SocialAccountType accountType, std::string accountId, std::string email,
                                 std::function<void(bool success, const UserSave* userSave)> onCompleted) {
    const ConnectAccountRequest request{UserID(), ToText(accountType), accountId, email};
    const auto onReply = [=, this](const UserReply& response) {
        // The user is copied out of the reply, because a success is reported only after the
        // affiliate ids have come, when the reply may be gone. The pointer handed on is good only
        // during the call.
        const auto complete = [onCompleted, user = response.MessageBody](bool success) {
            if (onCompleted) onCompleted(success, user ? &*user : nullptr);
        };
        if (response.ResponseCode != 0) {
            CDebug::LogError("Failed to connect account : {}", response.ResponseDesc);
            if (APITools::IsAnswer(response)) OnLinkAnswered.Raise(accountType);
            return complete(false);
        }
        TakeOver(response.MessageBody);
        // OnLinkAnswered tells FacebookManager's waiting invitation that it may show, so the
        // affiliate id behind the referral link has to be there first.
        fetchAffiliateId([=, this] {
            complete(true);
            OnAccountConnected.Raise(GetAccount(accountType));
            OnLinkAnswered.Raise(accountType);
        });
    };
    SendMessage<std::optional<UserSave>>(kUserService, "connectAccount", request, Guard(onReply));
}

void UserManager::DisconnectAccount(SocialAccountType accountType, SuccessHandler onCompleted) {
    const auto onReply = [=, this](const APIResponse<NoBody>& response) {
        // A success for an account that isn't in the list still reports true, but raises no event.
        const bool success = response.ResponseCode == 0;
        if (!success) {
            CDebug::LogError("Failed to disconnect account : {}", response.ResponseDesc);
        } else if (AccountSave* account = GetAccount(accountType)) {
            Accounts().Remove(account);
            OnAccountDisconnected.Raise(account);
        }
        if (onCompleted) onCompleted(success);
    };
    SendMessage<NoBody>(kUserService, "disconnectAccount", DisconnectAccountRequest{UserID(), ToText(accountType)},
                        Guard(onReply));
}

void UserManager::keepLink(SocialAccountType type, const SocialAccountSave* profile) {
    // Nothing is kept for a profile without an email, so whatever waited for that network before
    // goes on waiting.
    if (profile && profile->Email.empty()) return Log::Error("Failed to get email from '{}' account !!!", type);
    // An unlink carries just the network. Without Linked set, sendLink passes it to
    // DisconnectAccount.
    const UnsentLink link = profile ? UnsentLink{.AccountType = ToText(type),
                                                 .Linked = true,
                                                 .AccountId = profile->AccountId,
                                                 .Email = profile->Email,
                                                 .DisplayName = profile->DisplayName}
                                    : UnsentLink{.AccountType = ToText(type)};
    // A change of mind replaces what waits, so that the server ends with the player's latest choice. It is on the disk
    // with the sign-in's profile before it leaves, since the game may be killed at any moment.
    *G::Data()->UserData.UnsentLinks.FindOrAdd(link) = link;
    G::Data()->save();
    sendLink(type);
}

void UserManager::sendLinks() {
    for (const SocialAccountType type : {SocialAccountType::Facebook, SocialAccountType::Google}) sendLink(type);
}

void UserManager::sendLink(SocialAccountType type) {
    const UnsentLink* waiting = G::Data()->UserData.UnsentLinks.Find(RowKey::IgnoringCase(ToText(type)));
    // One at a time for each network, so that an older request can't land after a newer one.
    if (!waiting || !Initialized() || _linking.contains(type)) return;
    _linking.insert(type);
    // A copy of the record goes with the request, because keepLink may overwrite the waiting one
    // before the reply comes.
    const auto onReplied = [this, type, sent = *waiting](bool success) {
        // Cleared before anything below, since sendLink would otherwise return at once for this
        // network.
        _linking.erase(type);
        RowList<UnsentLink>& unsent = G::Data()->UserData.UnsentLinks;
        const UnsentLink* latest = unsent.Find(sent.Identity());
        // If the player signs out while a link is on its way, the record now holds an unlink and
        // differs from what was sent, so that goes next whatever the reply was. If nothing waits
        // any more, sendLink does nothing.
        if (!latest || *latest != sent) return sendLink(type);  // the player changed their mind meanwhile
        if (success) return unsent.Remove(latest);
        // One timer serves both networks; sendLinks passes over those with nothing waiting or a
        // request on its way.
        if (!_resend.IsRunning()) _resend = After(APITools::kResendSeconds, [this] { sendLinks(); });
    };
    if (!waiting->Linked) return DisconnectAccount(type, onReplied);
    ConnectAccount(type, waiting->AccountId, waiting->Email,
                   [this, onReplied, name = waiting->DisplayName](bool success, const UserSave*) {
                       // Runs after a refusal too. After a success TakeOver has been first, so a
                       // name from the server comes before the profile's.
                       if (DisplayName().empty()) SetDisplayName(name);
                       onReplied(success);
                   });
}

void UserManager::GetAffiliateId(AccountSave* account, SuccessHandler onCompleted) {
    const auto onReply = [=](const APIResponse<AffiliateResponse>& response) {
        const bool success = response.ResponseCode == 0;
        if (!success) CDebug::LogError("Failed to get AffiliateId : {}", response.ResponseDesc);
        // A failure empties the id, so ReferralLink passes over this account.
        account->AffiliateId = success ? response.MessageBody.AffiliateId : "";
        if (onCompleted) onCompleted(success);
    };
    SendMessage<AffiliateResponse>("Affiliate", "affiliate", AffiliateRequest{account->Email}, Guard(onReply));
}

void UserManager::fetchAffiliateId(Action onCompleted) {
    // The handlers share this counter. With two accounts it goes from 2 to 1 to 0, and onCompleted
    // runs once, at the second reply.
    const auto awaited = std::make_shared<std::size_t>(Accounts().size());
    // With no accounts no reply would ever count down, so the handler runs straight away.
    if (*awaited == 0 && onCompleted) return onCompleted();
    for (AccountSave& account : Accounts()) {
        GetAffiliateId(&account, [=](bool) {
            if (--*awaited == 0 && onCompleted) onCompleted();
        });
    }
}

void UserManager::onEventCalled(EventItem* item) {
    using enum SocialAccountType;
    const std::string& name = item->EventName;
    if (name == FacebookManager::FACEBOOK_LOGGEDON_EVENT) onSocialConnected(item, Facebook);
    if (name == FacebookManager::FACEBOOK_LOGGEDOUT_EVENT) onSocialDisconnected(item, Facebook);
    if (name == GoogleManager::GOOGLE_LOGGEDON_EVENT) onSocialConnected(item, Google);
    if (name == GoogleManager::GOOGLE_LOGGEDOUT_EVENT) onSocialDisconnected(item, Google);
}

bool UserManager::TakeOnceLoggedOn(EventItem* item) const {
    item->Done = Initialized();
    return item->Done;
}

void UserManager::onSocialConnected(EventItem* item, SocialAccountType type) {
    // Done even before the login, because the link waits in the save from here on and the event
    // needn't come again.
    item->Done = true;
    const auto* profile = item->Param<SocialAccountSave>(0);
    if (!profile) return Log::Error("Failed to get email from '{}' account !!!", type);
    keepLink(type, profile);
}

void UserManager::onSocialDisconnected(EventItem* item, SocialAccountType type) {
    item->Done = true;
    keepLink(type, nullptr);
}

REFLECT(UserManager) { PROPERTIES(UserID, UserName, DisplayName, ReferralLink, IsAffiliateUser, IsLoggedOn); }

}  // namespace narvelle
