/*
 * The developer console and the scripted driver are tested here on the whole game, played through
 * a stage that can restart it. Start sets the console flag, restarts, collects the log and waits
 * for the engines to be running. The tests then tap and drag like a player, call driver routines
 * directly, and judge by captions, positions and log lines. After each test the fixture also
 * requires that no exception was collected, which is the only check on some of the routines.
 */
#include <gmock/gmock.h>

#include "content/DataManager.h"
#include "core/ConsoleButtons.h"
#include "core/engine/GameEngine.h"
#include "devtools/DebugConsole.h"
#include "devtools/Tester.h"
#include "economy/PlayerManager.h"
#include "minigames/quiz/QuestionManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "playtest/GameStage.h"
#include "support/GoHome.h"

namespace narvelle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DevToolsTest : public testing::Test, public Owner {
protected:
    void TearDown() override { EXPECT_THAT(stage.TakeExceptions(), testing::IsEmpty()); }
    // The player is made anew for each use, so it works on the app that is current after a restart
    // in the middle of a test.
    Playtest Player() { return Playtest(stage.App()); }

    void Start(bool console) {
        // The flag has to be set before the restart, because the console is built while the game
        // starts. The log text is not cleared, so it grows over several starts in one test.
        stage.SetDebugConsole(console);
        stage.Restart({});
        Service<Log>().OnLine.Subscribe(this, [this](LogLevel, const std::string& line) { log += line + "\n"; });
        ASSERT_TRUE(stage.App().RunUntil([] { return G::Engine()->Started(); }));
    }

    std::string log;
    GameStage stage{{}};
};

TEST_F(DevToolsTest, WithoutTheFlagTheConsoleIsHiddenAndTheDriverLeavesAPlayersQuizAlone) {
    Start(false);
    EXPECT_EQ(G::Engine()->EngineList().size(), 27u);
    EXPECT_FALSE(G::DebugConsole()->ActiveSelf());
    EXPECT_THAT(G::DebugConsole()->Captions(), ElementsAre("destroy"));
    GoHome(Player());
    Player().Tap("buttonQuiz");
    Player().Tap("Unlock");
    // Ten seconds would give a running driver time to answer, so still being at question 1 shows
    // that nobody interfered.
    Player().Wait(10);
    EXPECT_EQ(G::Question()->CurrentQuestion()->ID(), 1);
}

TEST_F(DevToolsTest, TheDriverPlaysAQuizAndSurvivesQuittingInItsWait) {
    Start(true);
    GoHome(Player());
    Tester::Instance()->TestQuestion();
    Player().Wait(16);
    EXPECT_THAT(log, HasSubstr("All Question Answered[Total : 60, Combo : 3, Final : 60] : 1, Rewards : 1"));
    EXPECT_THAT(log, HasSubstr("Quiz 'A Closer Look' has not been bought !!!"));
    // The driver is interrupted after one second by a restart. In the six seconds that follow,
    // nothing left of its routine may answer a question in the new game.
    Tester::Instance()->TestQuestion();
    Player().Wait(1);
    Start(true);
    Player().Wait(6);
    EXPECT_FALSE(G::Question()->GetChapterQuestion(1)->Answered());
}

TEST_F(DevToolsTest, TheLoggedSaveHoldsNoCredential) {
    Start(false);
    SocialAccountSave* account = G::Player()->GetAccountSave(SocialAccountType::Google);
    account->DisplayName = "Mira Logged";
    account->Token = "a-social-token";
    // The waiting time lets the changed account reach the save, which the second start then loads
    // and logs.
    Player().Wait(3);
    const std::string password = G::Data()->UserData.User.Password.Reveal();
    // An empty password would be found in any log, and the last expectation could then tell
    // nothing.
    ASSERT_FALSE(password.empty());
    Start(false);
    // The display name proves that the account is in the logged save, and the token beside it must
    // be empty.
    EXPECT_THAT(log, testing::ContainsRegex(R"(SaveData : .*Mira Logged.*"Token":"")"));
    EXPECT_THAT(log, Not(HasSubstr("a-social-token")));
    EXPECT_THAT(log, Not(HasSubstr(password)));
}

TEST_F(DevToolsTest, ButtonsComeAndGoByCaptionAndADestroyedConsoleIsMadeAfresh) {
    Start(true);
    const std::vector<std::string> menu = G::DebugConsole()->Captions();
    EXPECT_EQ(menu.size(), 56u);
    // The surplus delete finds no such button, and the menu must be exactly as before, so no other
    // button may go in its place.
    for (int i = 0; i < 2; ++i) ConsoleButtons::Add("twin", [] {});
    for (int i = 0; i < 3; ++i) ConsoleButtons::Delete("twin");
    EXPECT_EQ(G::DebugConsole()->Captions(), menu);

    Player().Tap("debuggerBtn");
    Player().Tap("destroy");
    Player().Wait(0.1);
    // Adding a button after the console was destroyed creates a new one, which has its own
    // "destroy" and the new caption but not the old menu.
    ConsoleButtons::Add("later", [] {});
    EXPECT_THAT(G::DebugConsole()->Captions(), ElementsAre("destroy", "later"));
}

TEST_F(DevToolsTest, TheFloatingButtonSlidesToTheRelativelyNearestEdge) {
    Start(true);
    Player().Wait(1);
    const SceneObject* button = Scene::Find("debuggerBtn");
    // The button rests at 920 sideways and 500 up or down, and the share of the way decides, not
    // the distance. Released at -700, -350 it is 220 from the left and 150 from the bottom, but
    // 0.76 of the way to the left against 0.70, so it goes left.
    for (const auto& [released, rests] :
         {std::pair<Vec2, Vec2>{{700, 100}, {920, 100}}, {{300, 400}, {300, 500}}, {{-700, -350}, {-920, -350}}}) {
        // The drag takes a starting point and a movement, hence the difference of the two
        // positions.
        Player().DragAt(button->WorldPosition(), released - button->WorldPosition());
        Player().Wait(1.1);
        EXPECT_LT((button->WorldPosition() - rests).Length(), 0.5f) << released.X;
        // Letting go after a drag must not count as the tap that opens the console.
        EXPECT_FALSE(Player().Shows("destroy"));
    }
}

TEST_F(DevToolsTest, TheRoutinesWithoutAButtonRunOnTheSample) {
    Start(true);
    GoHome(Player());
    for (const auto routine :
         {&Tester::TestEpisode, &Tester::testDownload, &Tester::testAssetBundle, &Tester::testGameItem,
          &Tester::testGameItemDiscount, &Tester::TestChapter, &Tester::testBuyExpression, &Tester::testWinner,
          &Tester::testInventory, &Tester::testTrophy, &Tester::TestPlatinumKey, &Tester::TestConversion,
          &Tester::TestTutorial, &Tester::TestHistoryString, &Tester::testVoteLevelUp})
        (Tester::Instance()->*routine)();
    // The routines were started together without waiting, and six seconds cover the one that
    // reports after five.
    Player().Wait(6);
    for (const char* line : {"Download Sprite completed : ", "5 second passed...", "Now : ", "onStatisticChanged"})
        EXPECT_TRUE(log.find(line) != std::string::npos) << line;
}

}  // namespace
}  // namespace narvelle
