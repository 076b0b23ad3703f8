/*
 * Plays through the menus of the whole game by tapping named buttons and looking for visible
 * texts, and checks the outcome in the managers behind G. A new stage stands up for each test, and
 * GoHome leads from the start screen to the home screen of the first story, where many of the
 * tests begin. Some states are set straight on the managers to save playing up to them, and the
 * screen is then told to refresh. The last test needs no stage and checks a plain function on
 * version strings.
 */
#include "audio/MusicManager.h"
#include "content/GameDBEngine.h"
#include "content/SaveDataManager.h"
#include "content/StorageProblems.h"
#include "core/GameConfig.h"
#include "economy/PlayerManager.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Label.h"
#include "playtest/GameStage.h"
#include "screens/inventory/UIPanelInventory.h"
#include "screens/shop/UIPanelGameShop.h"
#include "services/account/UserManager.h"
#include "story/ChapterManager.h"
#include "story/EpisodeManager.h"
#include "ui/framework/TestBuild.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/home/UIMenu.h"
#include "ui/jukebox/UIPanelMusicJukeBox.h"
#include "ui/popups/UIPopupDailyLogin.h"
#include "ui/settings/UIPanelSetting.h"
#include "ui/status/UIPanelFloatingMainMenu.h"
#include "ui/status/UIStatus.h"

namespace narvelle {
namespace {

/// The whole game on the sample content.
class MenusTest : public testing::Test {
protected:
    // Takes whatever exceptions the stage has gathered, so a test whose own expectations all hold
    // still fails if something was thrown on the way.
    void TearDown() override { EXPECT_THAT(stage.TakeExceptions(), testing::IsEmpty()); }

    // Made anew for each use from the stage's current app, so that no player is kept from before a
    // Restart.
    Playtest Player() { return Playtest(stage.App()); }
    void Tap(std::initializer_list<const char*> targets) {
        for (const char* target : targets) Player().Tap(target);
    }
    // The news open over the story menu after buttonPlay and have to be closed before a story can
    // be tapped. Ends once the continue button can be reached.
    void GoHome() {
        Tap({"buttonPlay", "panelNews/closeBtn", "Button Story 0", "buttonPlayStory"});
        Player().Reach("buttonContinueStory");
    }
    // Enters the chapters of episode 1 into the history without playing them, then takes the
    // reward that this brings up. Needs a story to be open, so GoHome comes first.
    void FinishFirstEpisode() {
        for (const Chapter* chapter : G::Episode()->GetEpisode(1)->Chapters()) G::Chapter()->AddHistory(chapter);
        Tap({"Claim"});
    }

    GameStage stage{{}};
};

TEST_F(MenusTest, ADamagedSaveIsReportedOnTheStartUpScreen) {
    Player().Reach("buttonPlay");
    // The save is read once the first start has written it. Half of it with an open brace behind
    // is put in its place after the restart, before the player waits for the screen: of 100
    // characters, the first 50 and the brace remain.
    const std::string intact = G::Save()->GetString("UserData");
    stage.Restart({});
    G::Save()->SetString("UserData", intact.substr(0, intact.size() / 2) + "{");
    Player().Expect("Your saved game was damaged");
    Tap({"OK", "buttonPlay"});
}

TEST_F(MenusTest, AFailedSaveIsReportedOnAnyScreen) {
    GoHome();
    // Reported straight to StorageProblems, so no disk has to be full for the message to appear
    // over the home screen.
    StorageProblems::Report(StorageProblem::CannotWrite, "full");
    Player().Expect("the disk is full or read-only");
}

TEST_F(MenusTest, TheExtraMenuLeadsToTheLooksOfTheAvatar) {
    GoHome();
    G::Player()->SetExpressionID(G::GameDB()->DB()->Expressions.begin()->Id);
    G::UI()->UpdatePanelStatusPlayer();
    Tap({"extraButton", "Change avatar"});
    ASSERT_TRUE(G::Popup()->popupCharacterCustomize.Get());
}

TEST_F(MenusTest, TheGameOpensWithoutTheGameServer) {
    // Port 1 on the own machine normally has no listener, so a connection is refused at once
    // instead of running into a timeout. The address has to be set before GoHome sets the game
    // going.
    G::GameConfig()->URLServerAPILocalhost = "http://127.0.0.1:1/";
    GoHome();
    EXPECT_FALSE(G::User()->IsLoggedOn());
    Tap({"buttonContinueStory"});
    Player().Expect("You only hear a clock");
    // Opening the chapter has used up the key, which shows that the purchase works without a
    // login.
    EXPECT_EQ(G::Player()->Key(), 0);
}

TEST_F(MenusTest, ABlankNameIsNotTakenAndAnyOtherIsTakenAsTyped) {
    GoHome();
    // One letter, so that a single Backspace empties the field before the next name is typed.
    G::User()->SetDisplayName("M");
    G::UI()->UpdatePanelStatusPlayer();
    // Spaces of every width, a zero-width space, a byte-order mark, tag characters and a Hangul filler.
    for (const char* blank : {"  ", "\u00A0\u00A0", "\u3000\u200B", "\uFEFF", "\U000E0041\U000E0020", "\u3164"}) {
        Tap({"editNameButton"});
        Player().Press(Key::Backspace);
        Player().Type(blank);
        Player().Press(Key::Enter);
        // A refused name leaves "M" in place, and the next round relies on it: its one Backspace
        // again has one letter to delete.
        EXPECT_EQ(G::User()->DisplayName(), "M") << blank;
        EXPECT_THAT(Player().VisibleTexts(), testing::Contains("M"));
    }
    Tap({"editNameButton"});
    Player().Press(Key::Backspace);
    // Spaces around a visible name are kept, so the wide one in front and the three characters
    // behind must all come back untrimmed.
    Player().Type("\u3000Mira\u00A0\u200B ");
    Player().Press(Key::Enter);
    EXPECT_EQ(G::User()->DisplayName(), "\u3000Mira\u00A0\u200B ");
}

TEST_F(MenusTest, ContinuingWithoutAKeyLeadsToTheKeyShop) {
    GoHome();
    // Takes away the key that the chapter would cost; the chapter must then still be locked after
    // the visit to the shop.
    G::Player()->AddCurrencyValue(CurrencyType::Key, -1);
    Tap({"buttonContinueStory", "goToShopButton"});
    Player().Expect("Key Shop");
    EXPECT_FALSE(G::Chapter()->CurrentChapter()->Unlocked());
}

TEST_F(MenusTest, AFinishedEpisodeShowsItsLastChapterAndLeadsToTheNext) {
    GoHome();
    FinishFirstEpisode();
    // The history was filled behind the back of the screen, so the refresh is raised by hand.
    G::UI()->UpdateUI.Raise();
    Player().Expect("The Eel and Candle");
    Player().ExpectNot("panelPrice");
    Tap({"buttonContinueStory", "Episode 2", "buttonUnlockEpisode"});
    EXPECT_EQ(G::Player()->FreeKey(), 0);
    Tap({"Collect", "Onward!", "panelEpisodes/buttonClose"});
    Player().Expect("Into the Reeds");
}

TEST_F(MenusTest, AChapterOfAnEarlierEpisodeCanBeReplayed) {
    GoHome();
    FinishFirstEpisode();
    // Opens episode 2 without its unlock button, so that episode 1 becomes an earlier one. The
    // test stops here if that fails, as the taps below depend on it.
    ASSERT_TRUE(G::Episode()->ForceUnlock(2));
    Tap({"Collect", "Onward!", "buttonEpisodes", "Episode 1", "See all chapters", "Three Doors", "Three Doors"});
    Player().Wait(2);
    EXPECT_EQ(Scene::Name(), "SceneDialogue");
    EXPECT_EQ(G::UI()->currentChapterID, 2);
}

TEST_F(MenusTest, TheDailyLoginShowsOnceADayAndGoesWithTheScene) {
    GoHome();
    UIMenu::WillShowDailyLogin();
    Tap({"dailyLogin/closeBtn"});
    Player().Wait(1);
    // A second call on the same day must leave the panel shut; the second of waiting before it
    // lets the first one finish closing.
    UIMenu::WillShowDailyLogin();
    EXPECT_FALSE(G::Popup()->floatingMainMenu->dailyLogin->isActive);

    // Starts the game again one day later, so the login is due once more.
    stage.Restart(TimeSpan::FromDays(1));
    GoHome();
    UIMenu::WillShowDailyLogin();
    Tap({"Vote now"});
    Player().Wait(2);
    EXPECT_EQ(Scene::Name(), "SceneCharacterAward");
    // Nobody closed the panel this time: the tap led to another scene, and the panel must not stay
    // behind on top of it.
    EXPECT_FALSE(G::Popup()->floatingMainMenu->dailyLogin->ActiveSelf());
}

TEST_F(MenusTest, TheNewsThatOpenOnTheStoryMenuTurnAndCountDown) {
    Tap({"buttonPlay"});
    Player().Expect("Welcome to Narvelle");
    Player().Expect("The Character Awards");
    Player().Expect("Ends in");
    const Label* countdown = Scene::Find("_textTimer")->GetComponent<Label>();
    // A copy of the text, since the label itself goes on changing.
    const std::string shown = countdown->Text();
    // Longer than one second, so a countdown in whole seconds has changed at least once, wherever
    // within a second it was read.
    Player().Wait(1.5);
    EXPECT_NE(countdown->Text(), shown);
}

TEST_F(MenusTest, AChangeOfScreenClosesThePanelsOfTheBarButTheJukebox) {
    GoHome();
    const UIStatus* bar = G::Popup()->floatingMainMenu->panelStatus;
    // The jukebox has to be the last row: it stays open, and the taps after the loop work on it.
    // Any panel left open earlier could cover the buttons of the next row.
    const struct {
        std::vector<const char*> Taps;
        UIPopup* Panel;
        bool StaysOpen;
    } cases[] = {
        {{"extraButton", "settingButton"}, bar->uiSetting, false},
        {{"keyButton"}, bar->panelGameShop, false},
        {{"avatarButton"}, bar->panelInventory, false},
        {{"extraButton", "musicButton"}, bar->panelMusic, true},
    };
    for (const auto& [taps, panel, staysOpen] : cases) {
        for (const char* target : taps) Player().Tap(target);
        Player().Wait(1);
        ASSERT_TRUE(panel->isActive) << taps.back();
        G::UI()->ChangeState(StateMenu::home);
        Player().Wait(3);
        // The panel's own flag and the state of its object are checked apart, as a panel could
        // count as closed while its object is still shown.
        EXPECT_EQ(panel->isActive, staysOpen) << taps.back();
        EXPECT_EQ(panel->ActiveSelf(), staysOpen) << taps.back();
    }
    Tap({"playPauseButton"});
    EXPECT_EQ(G::Music()->State(), MusicManagerState::Paused);
    Tap({"panelMusic/closeButton"});
    Player().ExpectNot("panelMusic");
}

TEST_F(MenusTest, ScreensOpenedBeforeAStoryIsChosenLeadBackToTheStories) {
    Tap({"buttonPlay", "Watch the prologue", "Turn the page"});
    Player().Expect("Choose your story");
    G::UI()->ChangeState(StateMenu::home);
    // The title is on screen already, so it has to be seen to go first; otherwise the next line
    // would be met by the old screen and prove nothing.
    Player().ExpectNot("Choose your story");
    Player().Expect("Choose your story");
}

TEST_F(MenusTest, ThePrologueOpensNoLockedChapter) {
    GoHome();
    // A story is chosen and its next chapter is still locked, so the end of the prologue must stop
    // at the price instead of opening the chapter.
    G::UI()->ChangeState(StateMenu::playPrologue);
    Tap({"Turn the page"});
    Player().Expect("panelPrice");
}

TEST(TestBuildTest, OnlyASecondPartOfZeroCounts) {
    // The part between the first and second dot has to be exactly "0". "1.0.5" and "2.0" have it;
    // "1.2.0" has its zero too late, "0.1" too early, "1.00" has two digits there, and "0" and ""
    // have no second part.
    for (const char* version : {"1.0.5", "2.0"}) EXPECT_TRUE(IsTestBuild(version)) << version;
    for (const char* version : {"1.2.0", "0.1", "1.00", "0", ""}) EXPECT_FALSE(IsTestBuild(version)) << version;
}

}  // namespace

}  // namespace narvelle
