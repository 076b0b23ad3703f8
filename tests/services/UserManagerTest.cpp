/*
 * Follows the player's account through registration, login, linking and invitations against a
 * scripted server. Replies are set by service, message and result code, and an Intercept can hold
 * a request back. The server's record of calls outlives a restart of the game, so counts and
 * indexes run on over all launches of a test. Restarts show what the save kept, and stretches of
 * game time show when a request is repeated.
 */
#include "services/ServicesTest.h"

#include "content/DataManager.h"
#include "content/SaveDataManager.h"
#include "services/account/AccountMessages.h"
#include "services/account/InviteManager.h"

namespace narvelle {
namespace {

using namespace testing;

class Account : public ServicesTest {
protected:
    // Counts since the test began, not since the last launch: one registration followed by a
    // restart that only logs in still gives 1.
    std::size_t Sent(const std::string& messageType) const { return server->CallsOf("User", messageType).size(); }
    // Does not wait for the start to finish, which suits tests whose replies hold it up.
    void Begin() {
        Publish();
        Launch();
    }
};

TEST_F(Account, AGuestRegistersOnceWithAPasswordThatDoesNotFollowFromItsName) {
    Boot();
    const auto first = server->CallsOf("User", "register").at(0).Body<RegisterRequest>();
    ASSERT_THAT(first.UserName, MatchesRegex("guest[1-9][0-9]*"));
    // Drops the five letters of "guest", so guest42 is shown as "Guest 42".
    EXPECT_EQ(first.DisplayName, "Guest " + first.UserName.substr(5));
    EXPECT_THAT(first.Password, MatchesRegex("[0-9a-f]{32}"));

    G::User()->SetDisplayName("Mine");
    LinkTwoAccounts();
    Restart();
    EXPECT_EQ(Sent("register"), 1);
    // Index 1 is the login after the restart. It must send the password of the registration, which
    // by then can only come from the save.
    EXPECT_EQ(server->CallsOf("User", "login").at(1).Body<LoginRequest>().Password, first.Password);
    EXPECT_EQ(G::User()->DisplayName(), "Mine");
    EXPECT_EQ(G::User()->GetAccount(SocialAccountType::Facebook)->AffiliateId, "");
    EXPECT_EQ(G::User()->ReferralLink(), "https://narvelle.example?ref=B7");

    // The same seed on another device draws the same number, but not the same password.
    setup.DataFolder = folder / "other";
    Restart();
    const auto second = server->CallsOf("User", "register").at(1).Body<RegisterRequest>();
    EXPECT_EQ(second.UserName, first.UserName);
    EXPECT_NE(second.Password, first.Password);
}

TEST_F(Account, APlainPasswordInAnOldSaveStillLogsInAndIsThenProtected) {
    Publish();
    Launch();
    // The save is reached through a running game, hence the launch before it. The restart then
    // reads this text as its stored user.
    G::Save()->SetString("UserData", R"({"User":{"UserId":"u","UserName":"guest7","Password":"plain-7"}})");
    Restart();
    EXPECT_EQ(server->CallsOf("User", "login").at(0).Body<LoginRequest>().Password, "plain-7");
    G::Data()->save();
    // The name must be there too, or a save that lost the user altogether would pass.
    EXPECT_THAT(G::Save()->GetString("UserData"), AllOf(HasSubstr("guest7"), Not(HasSubstr("plain-7"))));
}

TEST_F(Account, ANameLongerThanTheFieldTakesInASaveIsCutAsTheFieldCutsIt) {
    Boot();
    std::string name = "Zoe";
    for (int i = 0; i < 500'000; ++i) name += "\u0308";
    // As an older game could have saved it.
    G::Data()->UserData.User.DisplayName = name + " and a name as long as they come";
    G::Data()->save();
    Restart();
    // The cut counts a letter with its marks as one character: 3 in "Zoe" and 21 after it make 24.
    // Of the half million marks on the "e" 31 stay, at two bytes each in UTF-8, so the first part
    // is 3 + 62 = 65 bytes long.
    EXPECT_EQ(G::User()->DisplayName(), name.substr(0, 3 + 31 * 2) + " and a name as long a");
    G::Data()->save();
    EXPECT_LT(G::Save()->GetString("UserData").size(), 2'000u);
}

TEST_F(Account, ARegistrationWithoutAUserIdWaitsAndOnlyOneSequenceRuns) {
    server->Reply("User", "register", R"({"UserName":"nobody"})");
    Begin();
    ASSERT_TRUE(app->RunUntil([&] { return Sent("register") > 0; }));
    G::User()->InitializeEngine();
    // One request by 2.9 seconds and three by 6.9 fit a wait of about three seconds between tries.
    // A second sequence started by InitializeEngine would push the counts higher.
    app->RunSeconds(2.9);
    EXPECT_EQ(Sent("register"), 1);
    EXPECT_TRUE(G::User()->Password().IsEmpty());
    app->RunSeconds(4);
    EXPECT_EQ(Sent("register"), 3);
    EXPECT_EQ(Sent("login"), 0);
    // What needs no account goes on meanwhile.
    EXPECT_TRUE(G::Player()->Started());
    EXPECT_FALSE(G::Engine()->Started());
}

TEST_F(Account, OnlyAnUnknownAccountIsGivenUp) {
    Boot();
    const std::string id = G::User()->UserID();
    // Code 57 refuses the login but keeps the account: same id, no new registration, and the
    // player still starts. Only 56 further down drops the account.
    server->Reply("User", "login", "null", 57);
    Launch();
    app->RunSeconds(10);
    EXPECT_EQ(G::User()->UserID(), id);
    EXPECT_EQ(Sent("register"), 1);
    EXPECT_TRUE(G::Player()->Started());

    server->Reply("User", "login", "null", 56);
    ASSERT_TRUE(app->RunUntil([] { return !G::User()->IsLoggedOn(); }));
    // Set only after the 56 has taken effect; an earlier change would let the old account log in.
    server->Reply("User", "login", "null");
    ASSERT_TRUE(app->RunUntil([] { return G::Engine()->Started(); }));
    EXPECT_EQ(Sent("register"), 2);
}

TEST_F(Account, TheStartWaitsForEveryAffiliateReply) {
    LinkTwoAccounts();
    std::shared_ptr<HttpExchange> held;
    server->Intercept = [&](const std::shared_ptr<HttpExchange>& exchange) {
        // Holds the first affiliate request and lets later ones through, since held is filled from
        // then on. The assignment doubles as the true result.
        return !held && exchange->Url.ends_with("Affiliate") && (held = exchange);
    };
    Begin();
    app->RunSeconds(10);
    ASSERT_TRUE(held);
    EXPECT_FALSE(G::User()->Initialized());
    // A failure counts as a reply too, so the start goes on.
    held->Fail("lost");
    EXPECT_TRUE(app->RunUntil([] { return G::Engine()->Started(); }));
}

TEST_F(Account, AFailedUnlinkingChangesNothingAndAMissingAccountRaisesNothing) {
    LinkTwoAccounts();
    Boot();
    std::vector<std::string> seen;
    G::User()->OnAccountDisconnected.Subscribe(this, [&](AccountSave* account) { seen.push_back(account->Email); });
    for (const int code : {1, 0, 0}) {
        server->Reply("User", "disconnectAccount", "null", code);
        G::User()->DisconnectAccount(SocialAccountType::Facebook,
                                     [&](bool success) { seen.push_back(ToText(success)); });
        Settle();
    }
    // Event and callback share one list to show their order. The refusal gives only "False"; the
    // success raises the event with email "a" before "True"; the third call finds no account and
    // gives "True" alone.
    EXPECT_THAT(seen, ElementsAre("False", "a", "True", "True"));
    EXPECT_EQ(G::User()->Accounts().size(), 1);
}

TEST_F(Account, AnInvitationWaitsFromBeforeItLeavesUntilTheServerTakesIt) {
    Boot();
    // A request caught by the Intercept is not counted here, so the first one counted is the
    // repeat after the restart.
    const auto invites = [&] { return server->CallsOf("Invite", "invite").size(); };
    // The game closes before the reply.
    server->Intercept = [](const std::shared_ptr<HttpExchange>& exchange) { return exchange->Url.ends_with("Invite"); };
    G::Invite()->Invite(SocialAccountType::Facebook, {"f1", "f2"});
    Settle();
    server->Intercept = nullptr;
    server->Reply("Invite", "invite", "null", 5);
    Restart();
    Settle();
    EXPECT_EQ(invites(), 1) << "after the login";
    // Refused again, it goes once a minute.
    app->RunSeconds(55);
    EXPECT_EQ(invites(), 1);
    app->RunSeconds(10);
    EXPECT_EQ(invites(), 2);
    server->Reply("Invite", "invite", "{}");
    app->RunSeconds(60);
    ASSERT_EQ(invites(), 3);
    EXPECT_THAT(server->CallsOf("Invite", "invite")[2].Envelope,
                HasSubstr(R"("AccountType":"Facebook","AccountIdList":["f1","f2"])"));
    app->RunSeconds(300);
    Restart();
    Settle();
    EXPECT_EQ(invites(), 3) << "taken";
}

TEST_F(Account, InviteRewardsAreFetchedEveryFiveMinutesOfPlay) {
    server->Reply("Invite", "fetchReward", R"({"RewardType":2,"RewardValue":3})");
    Boot();
    std::vector<std::pair<bool, bool>> fetches;
    G::Invite()->OnFetchReward.Subscribe(this, [&](bool success, const std::string&, std::shared_ptr<Reward> reward) {
        fetches.emplace_back(success, reward != nullptr);
    });
    const double keys = G::Player()->Key();
    // 298 and 3 seconds of play pass the five minutes. The 10 paused seconds between them must not
    // count, or the fetch would already have come at the IsEmpty check.
    app->RunSeconds(298);
    app->SetPaused(true);
    app->RunSeconds(10);
    app->SetPaused(false);
    EXPECT_THAT(fetches, IsEmpty());
    app->RunSeconds(3);
    server->ApiOnline = false;
    app->RunSeconds(300);
    EXPECT_THAT(fetches, ElementsAre(Pair(true, true), Pair(false, false)));
    // Only the fetch that succeeded pays its 3 keys.
    EXPECT_EQ(G::Player()->Key(), keys + 3);
}

}  // namespace
}  // namespace narvelle
