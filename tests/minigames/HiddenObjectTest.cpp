/*
 * Plays the hidden-object game as a player would: the fixture brings up a stage, goes home, opens
 * the picture through its button, then taps, waits and reads the labels on screen. Timing matters,
 * since the gap between two finds decides whether a combo goes on. Each fixture test ends by
 * checking that the stage has no exceptions to report, while the score arithmetic is tested on its
 * own without a stage.
 */
#include <gmock/gmock.h>

#include "core/Util.h"
#include "minigames/hidden_object/GameHiddenObject.h"
#include "minigames/hidden_object/HiddenObjectContainer.h"
#include "platform/scene/Scene.h"
#include "playtest/GameStage.h"
#include "story/ChapterManager.h"
#include "support/GoHome.h"
#include "ui/framework/UIManager.h"

namespace narvelle {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

// The reward is a tenth of 8400 for the slow round but only 1000 for 11000. From 0, those 11000
// fill the first star and a tenth of the second. The last two lines pin a border: 21000 + 14000 =
// 35000 gives Level 0, and one point more gives 2.
TEST(HiddenObjectScoreTest, TalliesTheFindsAndMovesTheStars) {
    const HiddenObjectScore fast({.totalObject = 6, .numberHintRemaining = 3, .scoreComboStar = {1, 0, 2, 2, 1}});
    EXPECT_EQ(fast.totalEXP, 11000);
    EXPECT_EQ(fast.cashReward, 1000);
    const HiddenObjectScore slow({.totalObject = 6, .scoreComboStar = {6}});
    EXPECT_EQ(slow.totalEXP, 8400);
    EXPECT_DOUBLE_EQ(slow.cashReward, 840);

    EXPECT_THAT(StarProgress(0, 11000, 3).After, ElementsAre(1, FloatEq(0.1f), 0));
    EXPECT_EQ(StarProgress(0, 11000, 3).Level, 1);
    EXPECT_EQ(StarProgress(20000, 50000, 3).Level, 1);
    EXPECT_EQ(StarProgress(21000, 14000, 3).Level, 0);
    EXPECT_EQ(StarProgress(21000, 14001, 3).Level, 2);
}

class HiddenObjectTest : public testing::Test {
protected:
    HiddenObjectTest() { GoHome(Player()); }
    void TearDown() override { EXPECT_THAT(stage.TakeExceptions(), testing::IsEmpty()); }

    Playtest Player() { return Playtest(stage.App()); }
    static GameHiddenObject& Game() { return *G::UI()->gameHiddenObject; }
    static Chapter& FirstChapter() { return *G::Chapter()->GetChapter(1); }
    static std::string Text(const char* label) { return Scene::Find(label)->GetComponent<Label>()->Text(); }

    void Open(int level) {
        // The level goes in before the game opens, because the round's number of finds depends on
        // it: 6 at level 1, 10 at level 3.
        FirstChapter().SetNumberStar(level);
        Player().Tap("buttonHiddenObject");
        Player().Reach("buttonHint");
    }

    void TapWanted() {
        // A failed ASSERT leaves only this helper, so the calling test goes on.
        ASSERT_TRUE(stage.App().RunUntil([] { return Game().FirstWanted(); }));
        Player().TapAt(Game().FirstWanted()->Object()->WorldPosition());
    }

    /// Each find with its tally, which follows the find's star.
    void Find(int count, double pause = 0.4) {
        // With the default pause, two taps lie about 0.4 + 0.3 = 0.7 seconds apart.
        for (int i = 0; i < count; ++i) {
            Player().Wait(pause);
            TapWanted();
            Player().Wait(0.3);
        }
    }

    GameStage stage{{}};
};

TEST_F(HiddenObjectTest, FastFindsBuildAComboAndSlowOnesAndMissesBreakIt) {
    Open(3);
    TapWanted();
    EXPECT_EQ(Text("textScore"), "0%");
    EXPECT_EQ(Text("textObjectRemaining"), "10");
    Player().Wait(0.3);
    EXPECT_EQ(Text("textCombo"), "0x");
    EXPECT_EQ(Text("textScore"), "10.00%");
    // The pause adds to the 0.3 seconds already waited: a gap of about 2.8 seconds keeps the
    // combo, the next one of about 3.8 breaks it.
    Find(1, 2.5);
    EXPECT_EQ(Text("textCombo"), "1x");
    Find(1, 3.5);
    EXPECT_EQ(Text("textCombo"), "0x");
    Find(3);
    EXPECT_EQ(Text("textCombo"), "2x");
    // A tap that hits nothing wanted ends the combo, but the recorded maximum stays 2 and the six
    // finds stay tallied as 2 + 1 + 1 + 0 + 2.
    Player().TapAt({0, 250});
    EXPECT_EQ(Text("textCombo"), "0x");
    EXPECT_THAT(Game().Data().scoreComboStar, ElementsAre(2, 1, 1, 0, 2));
    EXPECT_EQ(Game().Data().scoreComboMax, 2);
    EXPECT_EQ(Text("textObjectRemaining"), "4");
}

TEST_F(HiddenObjectTest, SkippingSavesTheSameScoreAndItSurvivesARestart) {
    for (const char* button : {"buttonOpenRanking", "buttonSkip"}) {
        Open(1);
        Find(6);
        Player().Tap(button);
        Player().Reach("buttonContinueStory");
    }
    stage.Restart({});
    GoHome(Player());
    EXPECT_EQ(FirstChapter().Score(), 2 * (200 + 5 * 1000 + 6000 + 700 + 500));
}

TEST_F(HiddenObjectTest, AsksForNoMoreThanThePictureHasAndNeverLowersTheLevel) {
    FirstChapter().SetScore(1e7);
    Open(20);
    EXPECT_EQ(Text("textObjectRemaining"), "21");
    Find(7);
    Player().Wait(0.6);
    EXPECT_FLOAT_EQ(Scene::Find("particleFlame")->Scale().X, 0.62f);
    Find(14);
    Player().Reach("buttonOpenRanking");
    EXPECT_EQ(FirstChapter().NumberStar(), 20);
}

TEST_F(HiddenObjectTest, GivesFiveHintsOneAtATimeAndResetRestoresEverything) {
    Open(3);
    for (const int left : {4, 3, 2, 1, 0, 0}) {
        // The second press comes before the hinted object is found and costs nothing, so each
        // round spends one hint at most; the sixth has none left to spend.
        for (int press = 0; press < 2; ++press) {
            Player().Tap("buttonHint");
            Player().Wait(2.5);
        }
        EXPECT_EQ(Game().Data().numberHintRemaining, left);
        Find(1);
        Player().Wait(3);
    }
    G::UI()->ResetGame();
    Player().Expect("hint1");
    Player().Wait(0.5);
    EXPECT_EQ(Scene::FindAll("ButtonHiddenObject").size(), 6u);
    EXPECT_EQ(Game().Object()->GetComponentsInChildren<HiddenObject>().size(), 21u);
    EXPECT_EQ(Game().Data().numberHintRemaining, 5);
    Find(10);
    Player().Expect("All found!");
}

TEST_F(HiddenObjectTest, HoldingAButtonRevealsItsPicture) {
    Open(1);
    const auto* picture = Game().Buttons()[0]->Object()->Find("imageHiddenObject")->GetComponent<Image>();
    // Half a second is too short to reveal the picture, 1.4 seconds is enough.
    Player().Hold("ButtonHiddenObject", 0.5);
    EXPECT_EQ(picture->Alpha(), 0);
    Player().Hold("ButtonHiddenObject", 1.4);
    EXPECT_EQ(picture->Alpha(), 1);
}

TEST_F(HiddenObjectTest, APictureThatCannotBeFetchedLeadsHomeAndCanBeTriedAgain) {
    stage.SetServerUp(false);
    Player().Tap("buttonHiddenObject");
    Player().Tap("OK");
    stage.SetServerUp(true);
    Open(1);
    Find(1);
}

TEST_F(HiddenObjectTest, TheAuthoringListLeavesTheBackgroundOut) {
    SceneObject* picture = SceneObject::Create("attic");
    for (const char* name : {"B-wall", "M-cat", "lamp"}) SceneObject::Create(name, picture);
    // The children must be in place before this call, which names the file after the parent
    // object.
    picture->AddComponent<HiddenObjectContainer>()->checkChild();
    EXPECT_EQ(Util::ReadFileText(Util::GetPersistentDataPathByPlatform() / "attic.txt"),
              R"({"name": ["M-cat", "lamp"]})");
}

}  // namespace
}  // namespace narvelle
