// The desktop's stand-ins, pressed as a player would, with the real local server behind them.
#include "characters/CharacterManager.h"
#include "characters/VotingManager.h"
#include "content/DataManager.h"
#include "core/engine/GameEngine.h"
#include "economy/PlayerManager.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/device/LinkOpener.h"
#include "platform/input/Input.h"
#include "playtest/ScreenReader.h"
#include "server/LocalServer.h"
#include "services/AdsManager.h"
#include "services/ShareSocialManager.h"
#include "services/ThirdPartyManager.h"
#include "services/account/InviteManager.h"
#include "services/account/UserManager.h"
#include "services/social/FacebookManager.h"
#include "services/social/GoogleManager.h"
#include "story/StoryManager.h"
#include "support/GameTest.h"

namespace narvelle {
namespace {

using namespace testing;
using enum SocialAccountType;

// Runs the game against a LocalServer that has one story, one character and one vote. A device is
// a data folder and a server's memory is a database file, so a test changes either by naming
// another one.
class Desktop : public GameTest {
protected:
    void SetUp() override {
        db.Stories.Add({.Id = 1});
        db.Characters.Add({.Id = 1, .FirstName = "Ana"});
        db.Votes = {{.Id = 1}};
        Publish();
        // LocalServer reads its content from a folder, while Publish leaves it in the fake
        // server's Files, so it is copied to disk before Serve.
        for (const auto& [path, content] : server->Files) Files::Write(folder / "content" / path, content);
        Serve("server.db");
        // Replaces the provider that GameTest has set instead of wrapping it, so the game talks to
        // the local server. The data folder is read at each call, so the log follows the game to
        // another device.
        setup.Provide = [this](Context& context) {
            context.Get<Log>().OpenFile(setup.DataFolder / "logs" / "narvelle.log");
        };
        Boot();
    }

    // emplace destroys the previous server before it builds the next, and the settings are then
    // taken from the new one. A test that calls this again must restart the game afterwards. A new
    // database name gives a server with the same content but without the accounts.
    void Serve(const std::string& database) {
        local.emplace(server::ServerOptions{.ContentFolder = folder / "content", .DatabaseFile = folder / database});
        setup.Settings = local->GameSettings(true);
    }

    // A name not used before gives a new player, and an earlier name brings that player back. The
    // server stays the same, which is how two players can meet.
    void UseDevice(const std::string& name) {
        setup.DataFolder = folder / name;
        Restart();
        app->RunSeconds(1);
    }

    // Presses a point on the screen instead of calling the button, so the target must be within a
    // player's reach. The frames before it let the screen catch up with the last action, and the
    // time after it lets the action and its server calls finish. With several matches, the first
    // is pressed.
    void Tap(const std::string& what) {
        app->RunFrames();
        const ScreenReader screen;
        const auto found = screen.Reachable(what);
        ASSERT_FALSE(found.empty()) << what << '\n' << screen.Describe();
        const Vec2 point = screen.PressPoint(*found[0]).value();
        Input::Press(point);
        Input::Release(point);
        app->RunSeconds(1.5);
    }

    // The sheet has to be confirmed before anything is linked; the time that Tap runs afterwards
    // covers the link's way to the server.
    void LogIn(SocialLogin* login) {
        login->Login();
        Tap("Continue");
    }

    // Optional because the content folder must be filled before the server can be built, and
    // because Serve replaces it.
    std::optional<server::LocalServer> local;
};

TEST_F(Desktop, LinksOutlastARestartUntilTheyAreUndone) {
    const std::string id = G::User()->UserID();
    G::ThirdParty()->Facebook()->Login();
    // The open sheet pauses the game, and cancelling it must set the time running again.
    EXPECT_EQ(Time::Scale(), 0);
    Tap("Cancel");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(G::Player()->IsFacebookLoggedOn());
    EXPECT_TRUE(G::User()->Accounts().empty());
    EXPECT_FALSE(G::User()->IsAffiliateUser());

    LogIn(G::ThirdParty()->Facebook());
    LogIn(G::ThirdParty()->Google());
    const std::string link = G::User()->ReferralLink();
    EXPECT_THAT(link, HasSubstr("?ref="));

    Restart();
    EXPECT_EQ(G::User()->UserID(), id);
    EXPECT_EQ(G::User()->ReferralLink(), link);
    EXPECT_EQ(G::User()->Accounts().size(), 2);
    G::ThirdParty()->Facebook()->LogOut();
    // The unlink must reach the server before the restart, or the next login could still list the
    // account.
    app->RunSeconds(1);

    Restart();
    EXPECT_FALSE(G::Player()->IsFacebookLoggedOn());
    EXPECT_EQ(G::User()->GetAccount(Facebook), nullptr);
    EXPECT_NE(G::User()->GetAccount(Google), nullptr);
}

TEST_F(Desktop, TheStartWaitsForTheServerAndANewServerGivesANewGuest) {
    const std::string id = G::User()->UserID();
    local->Stop();
    Launch();
    app->RunSeconds(20);
    EXPECT_FALSE(G::Engine()->Started());
    // The start has to fail at the login, not at some earlier step that would also leave the
    // engine waiting.
    EXPECT_THAT(LogText(), HasSubstr("Failed to login : "));
    local->Start();
    // The launch that has been waiting completes by itself once the server is back, with the
    // account it had before.
    ASSERT_TRUE(app->RunUntil([] { return G::Engine()->Started(); }));
    EXPECT_EQ(G::User()->UserID(), id);

    // The game still holds its old account, but this database does not know it, so the start must
    // end with another user id.
    Serve("empty.db");
    Restart();
    EXPECT_NE(G::User()->UserID(), id);
}

TEST_F(Desktop, APasswordLostWithTheKeyLeadsToANewGuest) {
    const std::string id = G::User()->UserID();
    // The game is closed before its key is removed, so the next start depends on what is left on
    // the disk.
    app.reset();
    // remove gives false for a file that does not exist, so the test stops here if the key is kept
    // elsewhere.
    ASSERT_TRUE(std::filesystem::remove(setup.DataFolder / "keys" / "credentials.key"));
    Restart();
    EXPECT_NE(G::User()->UserID(), id);
}

TEST_F(Desktop, AnotherPlayerSeesRatingsAndVotes) {
    G::Story()->Rate(1, 4);
    G::Character()->Rate(1, 5);
    G::Character()->GetCharacter(1)->Vote(1, 3);
    app->RunSeconds(1);

    // This device has saved none of the ratings or votes, so what it shows below must come from
    // the server.
    UseDevice("other");
    G::Story()->FetchStoryRate(1, nullptr);
    G::Character()->FetchRateList();
    app->RunSeconds(1);
    const Character* ana = G::Character()->GetCharacter(1);
    EXPECT_EQ(G::Story()->GetStory(1)->StoryRate().value().TotalRate, 4);
    EXPECT_EQ(ana->CharacterRate().value().TotalRate, 5);
    EXPECT_EQ(ana->GetNumOfVote(G::Voting()->GetVote(1)), 3);
}

TEST_F(Desktop, AnInvitedFriendWhoPlaysEarnsFiveGems) {
    G::ThirdParty()->Facebook()->Invite();
    Tap("Continue");
    Tap("friend2");
    Tap("Send");
    EXPECT_EQ(G::User()->GetAccount(Facebook)->InviteData.value().TotalInvited, 2);

    UseDevice("friend");
    // The friend signs in as friend1, not as the friend2 that was tapped. The reward below is
    // still earned, so friend1 must be among the two invited.
    G::User()->ConnectAccount(Facebook, "friend1", "friend@example.test", nullptr);
    app->RunSeconds(1);

    UseDevice("data");
    // Read after the return to the inviter, so that whatever the start itself changes does not
    // count as a reward.
    const double gems = G::Player()->VadUzid();
    // Fetched twice on purpose: one friend is worth five gems once, so the total must grow by 5
    // and not by 10.
    for (int fetch = 0; fetch < 2; ++fetch) G::Invite()->FetchReward(Facebook);
    app->RunSeconds(1);
    EXPECT_EQ(G::Player()->VadUzid(), gems + 5);

    G::Invite()->ResetInvite(Facebook);
    app->RunSeconds(1);
    // The restart shows that the reset holds beyond the memory of this run.
    Restart();
    EXPECT_FALSE(G::User()->GetAccount(Facebook)->InviteData);
}

TEST_F(Desktop, NoCredentialIsInTheDataFolderOrTheLog) {
    LogIn(G::ThirdParty()->Facebook());
    LogIn(G::ThirdParty()->Google());
    // A function, not a value, because the same three are read again from the restarted game.
    const auto credentials = [] {
        return std::vector{G::User()->Password().Reveal(), G::Player()->GetAccountSave(Facebook)->Token.Reveal(),
                           G::Player()->GetAccountSave(Google)->Token.Reveal()};
    };
    const std::vector<std::string> secrets = credentials();
    // Guards the search at the end, which would prove nothing if these were not real credentials.
    ASSERT_THAT(secrets, Each(SizeIs(32)));
    const std::string userId = G::User()->UserID();
    // Puts a backup in the data folder, so that the search covers it too.
    G::Data()->Backup();
    Restart();
    // The credentials come back after the restart, so they were kept somewhere. That is what gives
    // their absence from the files a meaning.
    EXPECT_EQ(credentials(), secrets);

    Bytes stored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(setup.DataFolder)) {
        if (entry.is_regular_file()) stored += Files::Read(entry.path());
    }
    // This and the next check show that the files hold the account's data and that the log holds
    // the server calls. Otherwise the search could pass on the wrong text.
    ASSERT_NE(stored.find(userId), Bytes::npos);
    ASSERT_THAT(LogText(), HasSubstr("InvokeCompleted"));
    for (const std::string& secret : secrets) EXPECT_EQ((stored + LogText()).find(secret), Bytes::npos);
}

TEST_F(Desktop, AnAdvertIsSkippedOrWatchedToItsEnd) {
    std::vector<AdResult> results;
    const auto show = [&] {
        G::ThirdParty()->Ads()->ShowRewardedAds([&](AdResult result) { results.push_back(result); });
    };
    show();
    app->RunSeconds(2);
    Tap("Skip");
    show();
    // Nothing is tapped this time, so the advert runs to its end.
    app->RunSeconds(10);
    // Checks the order as well, and that each advert reported once.
    EXPECT_THAT(results, ElementsAre(AdResult::Skipped, AdResult::Finished));
    EXPECT_FALSE(ScreenReader().Shows("Skip"));
}

TEST_F(Desktop, AShareKeepsThePictureAndSaysWhere) {
    G::ThirdParty()->ShareSocial()->ShareScreenshotWithText("Look");
    app->RunSeconds(1);
    // Takes the first entry of the folder, so the share must have finished writing by now.
    const Path kept = std::filesystem::directory_iterator(setup.DataFolder / "shared")->path();
    // Compared inside EXPECT_TRUE, which keeps the picture's bytes out of a failure message.
    EXPECT_TRUE(Files::Read(kept) == Files::Read(G::ThirdParty()->ShareSocial()->screenShotPath));
    EXPECT_TRUE(ScreenReader().Shows(kept.string()));
    Tap("Done");
    EXPECT_FALSE(ScreenReader().Shows("Done"));
}

TEST_F(Desktop, OnlyWebAndMailLinksAreOpened) {
    // Each as the player's key asks for it.
    const auto open = [&](const char* link) {
        bool opened = false;
        // Ties the subscription to this one call, since the handler refers to a local variable. It
        // is declared after opened and so destroyed before it.
        Owner listener;
        Service<Input>().OnKey.Subscribe(&listener, [&](Key) { opened = Service<LinkOpener>().Open(link); });
        Input::PressKey(Key::Enter);
        // The handler runs while the frames do, so opened has its answer only after them.
        app->RunFrames();
        return opened;
    };
    // The second link shows that the scheme is matched whatever its case.
    for (const char* link : {"https://a.test", "MAILTO:a@b.test"}) EXPECT_TRUE(open(link)) << link;
    // A local file, something a command line would take for an option, and a web link broken by a
    // line feed: a good scheme alone is not enough.
    for (const char* link : {"file:///etc/passwd", "--help", "http://a\nb"}) EXPECT_FALSE(open(link)) << link;
}

}  // namespace
}  // namespace narvelle
