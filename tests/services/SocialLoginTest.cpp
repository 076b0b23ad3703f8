/*
 * Signs in and out of Google and Facebook on scripted devices and checks three results: the events
 * raised, the profile saved and the link requests sent to the server. The device answers within
 * the call, so a profile can be read at once, while links, retries and invitations need the game's
 * time to run. The server is switched off, or its requests are held back, to see what the game
 * does with choices made meanwhile. Tests that restart reach the managers through G afterwards,
 * because the pointer and subscriptions made in SetUp belong to the first game.
 */
#include "platform/base/Strings.h"
#include "services/ServicesTest.h"
#include "services/account/AccountMessages.h"

namespace narvelle {
namespace {

using namespace testing;

class SocialLogins : public ServicesTest {
protected:
    void SetUp() override {
        // Set before Boot, so that the game starts on this date. Ages depend on it: someone born
        // on 15 June 2000 is still 29 on 14 June 2030, one day before turning 30.
        startTime = DateTime(2030, 6, 14, 12, 0, 0);
        Boot();
        facebook = G::ThirdParty()->Facebook();
        // The list's type is spelled out because the two managers are of different classes and
        // share only the base. Both write the same words, so events does not tell the networks
        // apart.
        for (SocialLogin* login : std::initializer_list<SocialLogin*>{facebook, G::ThirdParty()->Google()}) {
            login->OnLoggedOn.Subscribe(this, [this] { events += "on "; });
            login->OnLoggedOut.Subscribe(this, [this] { events += "out "; });
            login->OnCancelled.Subscribe(this, [this] { events += "cancelled "; });
        }
    }
    // Counts link requests over the whole test; unlinks are separate calls.
    std::size_t Links() const { return server->CallsOf("User", "connectAccount").size(); }

    FacebookManager* facebook = nullptr;
    std::string events;
};

TEST_F(SocialLogins, GoogleReportsEachOutcome) {
    // An error raises no event, while a cancelled sign-in raises two. The third case copies the
    // default result before the loop starts to overwrite it.
    const std::tuple<SignInResult, std::string, bool> cases[] = {{{.Error = "no network"}, "", false},
                                                                 {{.Cancelled = true}, "cancelled out ", false},
                                                                 {devices->Google, "on ", true}};
    for (const auto& [result, expected, loggedOn] : cases) {
        devices->Google = result;
        G::ThirdParty()->Google()->Login();
        app->RunSeconds(7);
        // Empties the string as it compares, so each case sees its own events only.
        EXPECT_EQ(std::exchange(events, ""), expected);
        EXPECT_EQ(G::Player()->IsGoogleLoggedOn(), loggedOn);
        // The count is a running total: 0, 0, and then 1 for the one sign-in that succeeded.
        EXPECT_EQ(Links(), loggedOn ? 1 : 0);
    }
}

TEST_F(SocialLogins, TheProfileKeepsWhatAReplyLacksAndIsNotLinkedWithoutAnEmail) {
    devices->Graph.Text = R"({"id":"1","name":"Ada","birthday":"06/15/2000","gender":"f","location":{"name":"Oslo"}})";
    facebook->Login();
    // The pointer is kept over the later logins, which write to this same profile.
    const SocialAccountSave* profile = G::Player()->GetAccountSave(SocialAccountType::Facebook);
    EXPECT_EQ(profile->DisplayName, "Ada");
    EXPECT_EQ(profile->BirthdayTicks, DateTime(2000, 6, 15).Ticks());
    // The first reply has a birthday without a year, the second cannot be parsed. Age, gender and
    // place stay as they were, but the name becomes empty.
    for (const char* reply : {R"({"birthday":"06/15"})", "not JSON"}) {
        devices->Graph.Text = reply;
        facebook->Login();
        EXPECT_EQ(Format("{}|{}|{}|{}", profile->DisplayName, profile->Age, profile->Gender, profile->Location),
                  "|29|f|Oslo");
    }
    app->RunSeconds(7);
    EXPECT_EQ(Links(), 0);
    // Splitting at the message gives one piece more than there are messages: three logins without
    // an email make four pieces.
    EXPECT_EQ(Strings::Split(LogText(), "Failed to get email from 'Facebook' account !!!").size(), 3 + 1);
}

TEST_F(SocialLogins, AnInvitationWaitsForItsOwnLoginOnly) {
    // The refused login ends the invitation that asked for it, so the plain login that follows
    // must not send it.
    devices->AcceptsLogin = false;
    facebook->Invite();
    devices->AcceptsLogin = true;
    facebook->Login();
    EXPECT_THAT(devices->AppRequests, IsEmpty());

    facebook->LogOut();
    facebook->Invite();
    facebook->Login();
    Settle();
    // In order: the refused login, the plain login, the logout, the login made by the second
    // invitation, and the last login. Only one request came out of them.
    EXPECT_EQ(events, "cancelled on out on on ");
    ASSERT_EQ(devices->AppRequests.size(), 1);
    EXPECT_EQ(devices->AppRequests[0].Message, "Play Vellamire !!!") << "no link, so none promised";

    // An error, a cancellation, an empty answer and a good one. All get the same recipients, so
    // the first three are not turned down for lack of them, and only the last reaches the server.
    for (AppRequestResult result : {AppRequestResult{"raw", "error"}, {"raw", "", true}, {""}, {"raw"}}) {
        result.Recipients = {"a", "b", "c"};
        devices->Invitation = result;
        facebook->Invite();
    }
    const auto sent = server->CallsOf("Invite", "invite");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_THAT(sent[0].Envelope, HasSubstr(R"("AccountType":"Facebook","AccountIdList":["a","b","c"])"));
}

TEST_F(SocialLogins, OneLinkOrUnlinkOfANetworkIsOnItsWayAndTheServerEndsWithTheLatestChoice) {
    GoogleManager* google = G::ThirdParty()->Google();
    // Lists links by account id and unlinks by a word, in the order in which the server recorded
    // them. Calls made while the server is offline are recorded too; those that Intercept takes
    // are not.
    const auto sent = [&] {
        std::vector<std::string> links;
        for (const FakeServer::Call& call : server->Calls) {
            if (call.MessageType == "disconnectAccount") links.push_back("unlink");
            if (call.MessageType == "connectAccount") links.push_back(call.Body<ConnectAccountRequest>().AccountId);
        }
        return links;
    };
    const auto logins = [&] {
        return std::ranges::count_if(
            devices->Tracked, [](const std::string& line) { return line.find("_NumOfLogin=") != std::string::npos; });
    };
    // Two seconds are enough for a request to go out and fail before the next change.
    const auto change = [&](bool link) {
        link ? google->Login() : google->LogOut();
        app->RunSeconds(2);
    };

    server->Reply("User", "connectAccount", R"({"UserId":"u","Accounts":[{"AccountType":"Google","Email":"b"}]})");
    // Lost during play: each change of mind goes at once and fails, and none is tried again within the minute.
    server->ApiOnline = false;
    for (const bool link : {true, false, true, false}) change(link);
    // A new id makes the latest choice distinguishable from the links before it.
    devices->Google.UserId = "g-2";
    change(true);
    app->RunSeconds(30);
    EXPECT_THAT(sent(), ElementsAre("g-1", "unlink", "g-1", "unlink", "g-2"));
    const auto loginsBefore = logins();
    server->ApiOnline = true;
    app->RunSeconds(60);
    // Of the five changes that failed, only the last is sent again.
    EXPECT_THAT(sent(), ElementsAre("g-1", "unlink", "g-1", "unlink", "g-2", "g-2"));
    // A login is tracked when its link succeeds, not at each attempt, so the retry adds exactly
    // one.
    EXPECT_EQ(logins(), loginsBefore + 1);
    // A link that was accepted must not be repeated, however long the game runs on.
    app->RunSeconds(300);
    EXPECT_EQ(sent().size(), 6);

    // Held by the server: the changes made meanwhile wait, and only the latest follows the reply.
    std::shared_ptr<HttpExchange> held;
    // Returning true holds the request back. Only the first call to User is kept; once held is
    // set, later ones pass.
    server->Intercept = [&](const std::shared_ptr<HttpExchange>& exchange) {
        return !held && exchange->Url.ends_with("User") && (held = exchange);
    };
    for (const bool link : {false, true, false, true}) change(link);
    ASSERT_TRUE(held);
    // The unlink is the request being held, so it is not in the list, and the three changes after
    // it have not been sent.
    EXPECT_EQ(sent().size(), 6);
    held->Reply(200, "{}");
    app->RunSeconds(2);
    // The changes that waited were link, unlink, link. They shrink to the last one, which adds a
    // single g-2.
    EXPECT_THAT(sent(), ElementsAre("g-1", "unlink", "g-1", "unlink", "g-2", "g-2", "g-2"));
    app->RunSeconds(300);
    EXPECT_EQ(sent().size(), 7);
}

TEST_F(SocialLogins, AnInvitationAfterItsSignInWaitsAFewSecondsForTheLinkThatItCarries) {
    server->Reply("User", "connectAccount",
                  R"({"UserId":"u","Accounts":[{"AccountType":"Facebook","Email":"ada@example.test"}]})");
    server->Reply("Affiliate", "affiliate", R"({"AffiliateId":"F1"})");
    facebook->Invite();
    Settle();
    // The link and the affiliate id arrived within the second, so the invitation did not have to
    // wait out its limit.
    ASSERT_EQ(devices->AppRequests.size(), 1);
    EXPECT_EQ(devices->AppRequests[0].Message, "Play Vellamire !!!\nClick here https://narvelle.example?ref=F1");

    facebook->LogOut();
    // Lets the unlink go while the server still answers.
    Settle();
    server->ApiOnline = false;
    facebook->Invite();
    app->RunSeconds(4);
    // Still waiting after four seconds, and sent without a link by six, so the limit lies between
    // the two.
    EXPECT_EQ(devices->AppRequests.size(), 1);
    app->RunSeconds(2);
    ASSERT_EQ(devices->AppRequests.size(), 2);
    EXPECT_EQ(devices->AppRequests[1].Message, "Play Vellamire !!!");
}

TEST_F(SocialLogins, ALinkThatTheGameClosedOnGoesOnceAfterTheRestart) {
    server->Reply("User", "connectAccount", R"({"UserId":"u","Accounts":[{"AccountType":"Google","Email":"b"}]})");
    // Holds back every User call, so the link is still unanswered when the game closes.
    server->Intercept = [](const std::shared_ptr<HttpExchange>& exchange) { return exchange->Url.ends_with("User"); };
    G::ThirdParty()->Google()->Login();
    Settle();
    // Removed before the restart, because the start needs its own User calls answered.
    server->Intercept = nullptr;
    const auto tracked = devices->Tracked.size();
    Restart();
    app->RunSeconds(10);
    // The held request was not recorded, so the one counted here was sent after the restart.
    EXPECT_EQ(Links(), 1);
    // The devices outlive the restart, so only what was tracked since then is searched.
    EXPECT_THAT(std::vector(devices->Tracked.begin() + tracked, devices->Tracked.end()),
                Contains(HasSubstr("_NumOfLogin=")).Times(1));
}

TEST_F(SocialLogins, ASignInWhoseProfileTheSaveLacksIsUndoneAtTheStartAndTheServerEndsUnlinked) {
    // As a game killed between a sign-in and the save of its profile left it, once the server had taken both links.
    LinkTwoAccounts();
    // The login of this start is the first to list both accounts.
    Restart();
    Settle();
    // Sets the half-saved state by hand: both networks are marked as logged on, Google without a
    // profile and Facebook with nothing but an id.
    G::Player()->SetIsGoogleLoggedOn(true);
    G::Player()->SetIsFacebookLoggedOn(true);
    G::Player()->GetAccountSave(SocialAccountType::Facebook)->AccountId = "fb-1";
    Restart();
    app->RunSeconds(5);
    EXPECT_FALSE(G::Player()->IsFacebookLoggedOn());
    EXPECT_FALSE(G::Player()->IsGoogleLoggedOn());
    EXPECT_EQ(server->CallsOf("User", "disconnectAccount").size(), 2);
    Restart();
    app->RunSeconds(5);
    // The scripted login still lists both accounts, yet the next start must not unlink them again.
    EXPECT_EQ(server->CallsOf("User", "disconnectAccount").size(), 2);
    EXPECT_EQ(Links(), 0);
    EXPECT_THAT(LogText(), Not(HasSubstr("Failed to get email")));
}

TEST_F(SocialLogins, FriendsComeFromEveryPageOrNotAtAll) {
    const auto ask = [&] {
        // Stays empty if neither callback runs, and would show both if both did.
        std::string outcome;
        facebook->GetPlayersFriendFB_ID([&](const auto& ids) { outcome += Strings::Join(ids, ","); },
                                        [&](const std::string&) { outcome += "error"; });
        Settle();
        return outcome;
    };
    // The first page comes from the device and the following ones from the content server, by the
    // address in "next".
    devices->Graph.Text = R"({"data":[{"id":"1"},{"id":"2"}],"paging":{"next":"http://content.test/2"}})";
    server->Files["2"] = R"({"data":[{"id":"3"}],"paging":{"next":"http://content.test/3"}})";
    // Page 3 does not exist yet, so the three friends already found are dropped and an error is
    // reported instead.
    EXPECT_EQ(ask(), "error");
    server->Files["3"] = R"({"data":[{"id":"4"}]})";
    EXPECT_EQ(ask(), "1,2,3,4");
    devices->Graph = {.Error = "expired"};
    EXPECT_EQ(ask(), "error");
}

}  // namespace
}  // namespace narvelle
