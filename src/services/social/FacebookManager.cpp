/*
 * Signs the player in at Facebook, reads their profile, and sends invitations from the game. A
 * login goes through HandleLogin to HandleProfile, which fills the saved profile and announces it,
 * so that UserManager can link the account. An invitation without a login first waits for that
 * login and then briefly for the link, since its text carries the referral link. Friends are
 * collected page by page in a routine.
 */
#include "services/social/FacebookManager.h"

#include "content/records/PlayerSave.h"
#include "core/CDebug.h"
#include "core/G.h"
#include "core/GameUtil.h"
#include "core/Redacted.h"
#include "economy/PlayerManager.h"
#include "platform/base/Time.h"
#include "platform/net/WebRequest.h"
#include "services/account/InviteManager.h"
#include "services/account/UserManager.h"
#include "services/social/FBGraphResult.h"

namespace narvelle {
namespace {

constexpr int kMaxRecipients = 10;
/// How long an invitation waits for the link that the sign-in before it asked for.
constexpr double kLinkSeconds = 5;

struct FBLocation {
    std::string name;
};
BOOST_DESCRIBE_STRUCT(FBLocation, (), (name))

struct FBProfile {
    std::string id;
    std::string name;
    std::string email;
    std::string birthday;
    // Unset when the reply lacks it, so HandleProfile keeps the value that it stored before.
    std::optional<std::string> gender;
    std::optional<FBLocation> location;
};
BOOST_DESCRIBE_STRUCT(FBProfile, (), (id, name, email, birthday, gender, location))

FBProfile ReadProfile(const std::string& text) {
    try {
        return Json::Parse<FBProfile>(text);
    } catch (const JsonError& error) {
        CDebug::LogError("The Facebook profile can't be read : {}", error.what());
        // An empty profile has no email, and UserManager::keepLink refuses to link one like that.
        return {};
    }
}

SocialNetwork& Sdk() { return Service<SocialNetwork>(); }

}  // namespace

void FacebookManager::Initialize() {
    if (Sdk().IsInitialized()) return HandleInitialized();
    // The second callback stops game time while the SDK covers the game, and sets it running again
    // at normal speed.
    Sdk().Initialize(Guard([this] { HandleInitialized(); }),
                     [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); });
}

void FacebookManager::HandleInitialized() {
    // The callback carries no result, so the SDK is asked. After a failure readiness is not
    // reported.
    if (!Sdk().IsInitialized()) return CDebug::Log("Failed to Initialize the Facebook SDK");
    Sdk().ActivateApp();
    ReportReady();
}

void FacebookManager::Login() {
    Sdk().LogIn({"public_profile", "email", "user_friends"}, Guard([this] { HandleLogin(); }));
}

void FacebookManager::HandleLogin() {
    // Set from the SDK's own state, so a cancelled login also clears the flag of an earlier one.
    G::Player()->SetIsFacebookLoggedOn(Sdk().IsLoggedIn());
    if (!Sdk().IsLoggedIn()) return ReportCancelled();
    // The fields asked for have to match the members of FBProfile, which the reply is parsed into.
    Sdk().GetGraph("/me?fields=id,name,email,birthday,gender,location",
                   Guard([this](const GraphReply& reply) { HandleProfile(reply); }));
}

void FacebookManager::HandleProfile(const GraphReply& reply) {
    const FBProfile read = ReadProfile(reply.Text);
    SocialAccountSave* profile = Profile();
    profile->AccountId = read.id;
    profile->DisplayName = read.name;
    profile->Email = read.email;
    // Facebook may give only part of a birthday. "03/15/1990" sets the date and the age, while
    // "03/15" doesn't fit the format and leaves both as they were.
    if (const auto birthday = DateTime::ParseExact(read.birthday, "MM/dd/yyyy")) {
        profile->BirthdayTicks = birthday->Ticks();
        profile->Age = GameUtil::CalcAge(*birthday);
    }
    if (read.gender) profile->Gender = *read.gender;
    if (read.location) profile->Location = read.location->name;
    profile->Token = Sdk().AccessToken();

    // A player who logged out while the profile was on its way must not be linked after all.
    if (Sdk().IsLoggedIn()) AnnounceLogin(FACEBOOK_LOGGEDON_EVENT);
    RefreshStatus(Sdk().IsLoggedIn());
}

void FacebookManager::LogOut() {
    Sdk().LogOut();
    // Cleared before the announcement, so that its listeners already see the player as signed out.
    G::Player()->SetIsFacebookLoggedOn(false);
    AnnounceLogout(FACEBOOK_LOGGEDOUT_EVENT);
    RefreshStatus(Sdk().IsLoggedIn());
}

void FacebookManager::Invite() {
    if (_waitingLink.IsRunning()) return;
    if (Sdk().IsLoggedIn()) return ShowInvitation();
    // A fresh owner replaces the one of an earlier call, so several taps before the login ends
    // still lead to one invitation.
    Owner* waiting = &_waitingInvitation.emplace();
    OnLoggedOn.Subscribe(waiting, [this] {
        // Either outcome of the login drops both subscriptions; otherwise a later plain login
        // would open the invitation as well.
        _waitingInvitation.reset();
        _waitingLink = StartRoutine(ShowInvitationOnceLinked());
    });
    OnCancelled.Subscribe(waiting, [this] { _waitingInvitation.reset(); });
    Login();
}

// The invitation waits first for the login and then for the link, and this ends whichever stage it
// is in.
void FacebookManager::CancelInvitation() {
    _waitingInvitation.reset();
    _waitingLink.Stop();
}

Routine FacebookManager::ShowInvitationOnceLinked() {
    // The referral link comes of the account's link, which the sign-in has only just asked the server for. A refusal
    // ends the wait as well, though the refused link stays waiting for a later try.
    bool answered = false;
    // Declared after the flag that its handler refers to, so it is destroyed first and the handler
    // can't outlive the flag.
    Owner answer;
    G::User()->OnLinkAnswered.Subscribe(
        &answer, [&answered](SocialAccountType type) { answered |= type == SocialAccountType::Facebook; });
    // Real time, since the game's time scale may be 0 while the SDK is on screen. A wait begun at
    // 100 ends by about 105.
    const double deadline = Time::RealNow() + kLinkSeconds;
    while (!answered && G::User()->IsLinkWaiting(SocialAccountType::Facebook) && Time::RealNow() < deadline)
        co_await NextFrame();
    ShowInvitation();
}

void FacebookManager::ShowInvitation() {
    // The message never promises a link that it doesn't carry.
    const std::string link = G::User()->ReferralLink();
    Sdk().ShowAppRequest({.Title = "Invite",
                          .Message = link.empty() ? "Play Vellamire !!!" : "Play Vellamire !!!\nClick here " + link,
                          .MaxRecipients = kMaxRecipients},
                         Guard(&HandleInvitation));
}

void FacebookManager::HandleInvitation(const std::optional<AppRequestResult>& result) {
    if (!result) return;
    const Redacted raw(result->RawText);
    CDebug::Log("{}", raw);
    if (!result->Error.empty()) return CDebug::Log("Error Response:\n{}", Redacted(result->Error));
    if (result->Cancelled) return CDebug::Log("Cancelled Response:\n{}", raw);
    if (result->RawText.empty()) return CDebug::Log("Empty Response\n");
    // Reached only by a result without an error or a cancellation and with some text, so just the
    // requests that went out are reported.
    G::Invite()->Invite(SocialAccountType::Facebook, result->Recipients);
    CDebug::Log("Success Response:\n{}", raw);
}

void FacebookManager::GetPlayersFriendFB_ID(FriendsHandler onFinished, ErrorHandler onError) {
    Sdk().GetGraph("/me/friends", Guard([=, this](const GraphReply& reply) {
                       if (reply.Text.empty()) return onError(reply.Error);
                       StartRoutine(CollectFriends(reply.Text, onFinished, onError));
                   }));
}

// The text and handlers are taken by value, because the routine goes on after the caller's reply
// is gone.
Routine FacebookManager::CollectFriends(std::string pageText, FriendsHandler onFinished, ErrorHandler onError) {
    std::vector<std::string> ids;
    while (true) {
        // A new result for each page, so that a last page without a next address doesn't keep the
        // one from the page before.
        FBGraphResult page;
        try {
            Json::ParseInto(pageText, page);
        } catch (const JsonError& error) {
            co_return onError(error.what());
        }
        for (const FBUser& user : page.data) ids.push_back(user.id);
        // Pages of 25, 25 and 10 friends end in one call with 60 ids. An error on a later page
        // drops the ids so far, so exactly one of the two handlers runs.
        if (page.paging.next.empty()) co_return onFinished(ids);

        const WebRequest request = WebRequest::Get(page.paging.next);
        co_await request.UntilDone();
        if (!request.Error().empty()) co_return onError(request.Error());
        pageText = request.Body();
    }
}

}  // namespace narvelle
