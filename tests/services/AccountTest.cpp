/*
 * Runs the game through guest registration, social links, restarts and loss of the server, and
 * checks what the account looks like afterwards. AccountTest plays on a GameStage and taps the
 * sheets by the names of their buttons; its log string gathers the lines of each run, so a test
 * must restart through the fixture, which subscribes again. RegistrationTest scripts the server's
 * replies instead, for answers that have to be wrong in a chosen way. Most steps are asynchronous,
 * so a test waits for a condition or lets time pass before it looks.
 */
#include <gmock/gmock.h>

#include "characters/CharacterManager.h"
#include "characters/VotingManager.h"
#include "core/engine/GameEngine.h"
#include "economy/PlayerManager.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "playtest/GameStage.h"
#include "playtest/Playtest.h"
#include "services/ThirdPartyManager.h"
#include "services/account/InviteManager.h"
#include "services/account/UserManager.h"
#include "services/social/FacebookManager.h"
#include "services/social/GoogleManager.h"
#include "support/GameTest.h"

namespace narvelle {
namespace {

/// Against the real local server, with the full log.
class AccountTest : public testing::Test, public Owner {
protected:
    void SetUp() override { Listen(); }
    // An exception that the stage has collected fails the test here, even when the test's own
    // checks passed.
    void TearDown() override { EXPECT_THAT(stage.TakeExceptions(), testing::IsEmpty()); }

    // Lines are appended without a separator, and the string is not cleared by a restart, so it
    // covers the whole test.
    void Listen() {
        Service<Log>().OnLine.Subscribe(this, [this](LogLevel, const std::string& line) { log += line; });
    }
    void Restart() {
        stage.Restart({});
        Listen();
    }
    // The limit of 30 lets a wait for something that cannot happen end with false, which the test
    // of the stopped server relies on.
    bool Await(const std::function<bool()>& condition) { return stage.App().RunUntil(condition, 30); }
    bool Starts() {
        return Await([] { return G::Engine()->Started(); });
    }
    // The type must be that of the login, since the wait looks for the account under it. A failed
    // ASSERT leaves this helper but not the test that called it.
    void Link(SocialLogin* login, SocialAccountType type) {
        login->Login();
        Playtest(stage.App()).Tap("buttonSheetConfirm");
        ASSERT_TRUE(Await([type] { return G::User()->GetAccount(type) != nullptr; }));
    }

    // Declared before stage and so destroyed after it: a line logged while the stage goes down
    // still has a string to land in.
    std::string log;
    GameStage stage{{.DebugConsole = true}};
};

TEST_F(AccountTest, AGuestRegistersOnceTheServerIsBackAndKeepsTheAccount) {
    ASSERT_TRUE(Starts());
    const std::string id = G::User()->UserID();
    EXPECT_NE(id, "");
    // The comparison skips the first five characters of the user name, so it needs a longer name:
    // an empty rest would be found in any password.
    EXPECT_THAT(G::User()->Password().Reveal(), testing::Not(testing::HasSubstr(G::User()->UserName().substr(5))));

    stage.SetServerUp(false);
    Restart();
    EXPECT_FALSE(Starts());
    // No restart here: the start that failed must recover by itself, and with the same user as
    // before.
    stage.SetServerUp(true);
    EXPECT_TRUE(Starts());
    EXPECT_EQ(G::User()->UserID(), id);
}

TEST_F(AccountTest, AccountsAreLinkedAndUnlinkedAndACancelledLoginLinksNothing) {
    ASSERT_TRUE(Starts());
    G::ThirdParty()->Facebook()->Login();
    Playtest(stage.App()).Tap("buttonSheetCancel");
    // That nothing was linked can only be judged once a late link would have had time to show.
    stage.App().RunSeconds(2);
    EXPECT_FALSE(G::Player()->IsFacebookLoggedOn());
    EXPECT_TRUE(G::User()->Accounts().empty());

    Link(G::ThirdParty()->Google(), SocialAccountType::Google);
    Restart();
    ASSERT_TRUE(Starts());
    EXPECT_TRUE(G::User()->GetAccount(SocialAccountType::Google));
    G::ThirdParty()->Google()->LogOut();
    // Gives the unlink time to reach the server before the game is closed.
    stage.App().RunSeconds(2);
    Restart();
    ASSERT_TRUE(Starts());
    EXPECT_TRUE(G::User()->Accounts().empty());
}

TEST_F(AccountTest, NoCredentialReachesTheLogOrTheDisk) {
    ASSERT_TRUE(Starts());
    Link(G::ThirdParty()->Facebook(), SocialAccountType::Facebook);
    Link(G::ThirdParty()->Google(), SocialAccountType::Google);
    // Copied out now, because the restarts below replace the game that these are read from.
    const std::vector<std::string> secrets = {G::User()->Password().Reveal(),
                                              G::Player()->GetAccountSave(SocialAccountType::Facebook)->Token.Reveal(),
                                              G::Player()->GetAccountSave(SocialAccountType::Google)->Token.Reveal()};
    // Twice, so that there is a backup too.
    for (int i = 0; i < 2; ++i) {
        Restart();
        ASSERT_TRUE(Starts());
    }
    std::string everything = log;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(stage.DataFolder())) {
        everything += Files::TryRead(entry.path()).value_or("");
    }
    // Proves that the search covers real data. Without it, the checks below would also pass on an
    // empty text.
    EXPECT_TRUE(Strings::Contains(everything, G::User()->UserName()));
    for (const std::string& secret : secrets) EXPECT_FALSE(Strings::Contains(everything, secret)) << secret;
}

TEST_F(AccountTest, RatingsVotesAndInvitationsReachTheServer) {
    ASSERT_TRUE(Starts());
    Character* character = G::Character()->GetCharacter(1);
    // Empty until the callback has run, which keeps "no answer yet" apart from "refused".
    std::optional<bool> rated;
    character->Rate(4, [&](bool success, Character*, double) { rated = success; });
    ASSERT_TRUE(Await([&] { return rated.has_value(); }));
    EXPECT_TRUE(*rated);

    character->Vote(1, 3);
    stage.App().RunSeconds(1);
    // Wipes the local count, so that the 3 expected after the restart has to come from the server.
    character->GetCharacterVoteSave(1)->NumOfVote = 0;
    Restart();
    ASSERT_TRUE(Starts());
    EXPECT_TRUE(Await([] { return G::Character()->GetCharacter(1)->GetCharacterVoteSave(1)->NumOfVote == 3; }));

    Link(G::ThirdParty()->Facebook(), SocialAccountType::Facebook);
    int invited = 0;
    G::Invite()->OnInvite.Subscribe(
        this, [&](bool, const std::string&, const InviteResponse& reply) { invited = reply.Invited; });
    G::ThirdParty()->Facebook()->Invite();
    Playtest(stage.App()).Tap("InviteSheet/friend2");
    Playtest(stage.App()).Tap("InviteSheet/buttonSheetConfirm");
    EXPECT_TRUE(Await([&] { return invited == 2; }));
}

using RegistrationTest = GameTest;

TEST_F(RegistrationTest, AReplyWithoutAUserIsAFailureThatWaits) {
    server->Reply("User", "register", "{}");
    Publish();
    Launch();
    app->RunSeconds(8);
    // The empty reply is treated as a failure and the call is repeated: three calls in these eight
    // seconds, and still no start.
    EXPECT_EQ(server->CallsOf("User", "register").size(), 3u);
    EXPECT_FALSE(G::Engine()->Started());
}

TEST_F(RegistrationTest, AnAccountThatTheServerDoesNotKnowLeadsToANewGuest) {
    Boot();
    server->Reply("User", "login", "{}", 56);
    Launch();
    // The count includes the registration made during Boot, so two means one new guest.
    EXPECT_TRUE(app->RunUntil([&] { return server->CallsOf("User", "register").size() == 2; }, 5));
}

}  // namespace
}  // namespace narvelle
