/*
 * Checks which news are listed, how they are paged, marked and drawn, and how the maintenance
 * notice follows them. Tests add rows to the database first and then boot, because the rows are
 * read against a clock that starts on 12 March 2030 at 09:00. After that they work through the
 * news manager, or through a panel made from its template and tapped by a player. Time moves on as
 * the app runs, so scrolls and countdowns are checked after a given number of seconds.
 */
#include "platform/bundles/Resources.h"
#include "playtest/Playtest.h"
#include "support/GameTest.h"
#include "ui/framework/UIManager.h"
#include "ui/news/NewsManager.h"
#include "ui/news/NewsText.h"
#include "ui/news/UIPanelInitialMaintenanceNews.h"
#include "ui/news/UIPanelNews.h"

namespace narvelle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class NewsTest : public GameTest {
protected:
    // Set in the constructor, so that both values stand before a test boots the game.
    NewsTest() {
        startTime = DateTime(2030, 3, 12, 9);
        debugConsole = true;
    }

    /// A news that has begun on that day of March.
    NewsDB& Add(int id, int day) {
        // The end on 20 March lies after the test clock, so days 1 to 12 give running news. The
        // reference returned is to the row in the database, and a test can still change it before
        // it boots: day 5 gives "20300305 00:00:00".
        NewsDB row;
        row.Id = id;
        row.Type = NewsType::Normal;
        row.Title = Format("Title {}", id);
        row.StartTime = Format("203003{:d2} 00:00:00", day);
        row.EndTime = "20300320 00:00:00";
        return *db.News.Add(row);
    }

    static std::vector<int> ActiveIds() {
        std::vector<int> ids;
        for (const News* news : G::News()->ActiveNews()) ids.push_back(news->ID());
        return ids;
    }

    template <class T>
    static T* MakePanel(const std::string& path) {
        return Resources::Get<Template>(path)->Instantiate<T>(Make(R"(<Canvas name="Screen" sortOrder="500"/>)"));
    }
    static UIPanelNews* MakeBoard() { return MakePanel<UIPanelNews>("Prefabs/News/PanelNews"); }
};

TEST_F(NewsTest, ListsWhatRunsByStartAndKeepsMarksOverARestart) {
    Add(1, 1);
    Add(2, 10);
    Add(3, 5);
    Add(4, 15);
    Add(5, 2).EndTime = "20300311 00:00:00";
    Add(6, 1).StartTime = "2030-03-05";
    Boot();
    // In order of start: 1 on the 1st, 3 on the 5th, 2 on the 10th. News 4 begins on the 15th and
    // 5 ended on the 11th, so both are left out. The start of 6 cannot be parsed, yet it is
    // listed, at the end.
    EXPECT_THAT(ActiveIds(), ElementsAre(1, 3, 2, 6));
    EXPECT_THAT(LogText(), HasSubstr("Failed to parse startTime : 2030-03-05"));
    G::News()->DisplayNews();
    G::News()->CloseNews(G::News()->GetNews(3));

    Restart();
    // The closing of 3 was saved, so it stays away after the restart.
    EXPECT_THAT(ActiveIds(), ElementsAre(1, 2, 6));
    G::News()->isOnUnreadNews = true;
    G::News()->ReloadActiveNews();
    // Displaying the first of the list, 1, marked it as read, so the unread view leaves 2 and 6.
    EXPECT_THAT(ActiveIds(), ElementsAre(2, 6));
}

TEST_F(NewsTest, PagingStopsAtBothEnds) {
    Add(1, 1);
    Add(2, 2);
    Boot();
    std::vector<std::string> refusals;
    G::News()->OnNewsMoveFailed.Subscribe(this, [&](const std::string& text) { refusals.push_back(text); });
    G::News()->MovePrevious();
    G::News()->MoveNext();
    G::News()->MoveNext();
    // The first step back is refused at index 0. The first step forward reaches index 1, the last
    // of two, and the second is refused there, leaving the index as it is.
    EXPECT_THAT(refusals, ElementsAre("Index overflow : '0 <= 0'", "Index overflow : '1 >= 2'"));
    EXPECT_EQ(G::News()->ActiveIndex(), 1);
}

TEST_F(NewsTest, Markup) {
    Add(1, 1);
    Boot();
    const News& news = *G::News()->GetNews(1);
    // Compared up to the minute, because the clock has run on for some seconds since the start.
    EXPECT_THAT(NewsText::WithDates("#ENDTIME|#NOW", news),
                testing::StartsWith("Wed, 20 Mar 2030 00:00:00 GMT|Tue, 12 Mar 2030 09:00:"));
    // The mark standing alone comes back as it is, although it is replaced above, where more text
    // follows.
    EXPECT_EQ(NewsText::WithDates("#ENDTIME", news), "#ENDTIME");
    EXPECT_EQ(NewsText::WithDates("#now #STARTTIME", news), "#now Fri, 01 Mar 2030 00:00:00 GMT");
    EXPECT_EQ(NewsText::PictureOf("#img:map"), "map");
    // A picture mark needs a name: nothing behind it, or another mark, gives no picture.
    EXPECT_FALSE(NewsText::PictureOf("#IMG:"));
    EXPECT_FALSE(NewsText::PictureOf("#IMG:#NOW"));
}

TEST_F(NewsTest, OneAutomaticScrollGoesToAndFroUntilThePageIsTapped) {
    for (int id = 1; id <= 4; ++id) Add(id, id);
    Boot();
    UIPanelNews* board = MakeBoard();
    board->Show();
    // Shown twice on purpose: the second call must not start another scroll beside the first.
    board->Show();
    std::vector<int> visited;
    G::News()->OnNewsDisplayed.Subscribe(this, [&] { visited.push_back(G::News()->ActiveIndex()); });
    app->RunSeconds(22);
    // Seven moves in 22 seconds, about one every three, up to index 3 and back down to 0. Two
    // scrolls at once would have made more.
    EXPECT_THAT(visited, ElementsAre(1, 2, 3, 2, 1, 0, 1));

    Playtest(*app).Tap({"_scrollRect"});
    app->RunSeconds(10);
    // Ten seconds would be enough for about three more moves, so an unchanged count means the tap
    // has ended the scroll.
    EXPECT_EQ(visited.size(), 7u);
}

TEST_F(NewsTest, OpensOnTheUnreadOnceAndThenOnAllWithAFreshPage) {
    Add(1, 1);
    Add(2, 2);
    Boot();
    // With 1 read beforehand, 2 is the one left for the first opening, whereas the later Show
    // lists both and starts at 1.
    G::News()->Read(1);
    UIPanelNews* board = MakeBoard();
    Playtest player(*app);
    board->CheckUnreadNewsForFirstTimeOnly();
    player.Expect("Title 2");
    player.Tap({"closeBtn"});
    app->RunSeconds(1);
    board->Show();
    app->RunSeconds(1);
    EXPECT_THAT(ActiveIds(), ElementsAre(1, 2));
    EXPECT_EQ(board->Object()->Find("_displayed/_title")->GetComponent<Label>()->Text(), "Title 1");

    G::UI()->OnChangeStateFinished.Raise(StateMenu::playPrologue);
    EXPECT_FALSE(board->ActiveSelf());
}

TEST_F(NewsTest, ABadRowIsShownAsWellAsItCanBe) {
    NewsDB& row = Add(1, 1);
    // Each field is broken in its own way: pictures that do not exist, an unknown colour and an
    // action that cannot be run. The readable text must still appear.
    row.Title = "Odd$no_plate";
    row.Content = "#IMG:../nothing$$<color=oops>Still here";
    row.CharImageName = row.BackgroundImageName = "nothing";
    row.Action = "Try$Nobody.Home(";
    Boot();
    MakeBoard()->Show();
    Playtest player(*app);
    player.Tap({"Try"});
    app->RunSeconds(30);
    player.Expect("Still here");
    // What stands before the dollar sign in the action is the button's text, and what stands
    // behind it is the action that gets logged.
    EXPECT_THAT(LogText(), HasSubstr("ACTION : Nobody.Home("));
}

TEST_F(NewsTest, AnEmptyBoardSaysSo) {
    Boot();
    MakeBoard()->Show();
    Playtest(*app).Expect("NewsItem_Empty");
}

TEST_F(NewsTest, TheNoticeShowsWhileAMaintenanceRunsAndCountsDownToZero) {
    // Has the word in its title but no timer, and begins earlier, so it would be shown if the
    // notice simply took the first match.
    Add(1, 1).Title = "Maintenance without a timer";
    NewsDB& row = Add(2, 2);
    row.Title = "Key_MAINTENANCE";
    row.ShowTimer = true;
    row.EndTime = "20300312 09:01:00";
    texts[row.Title] = "Oiling";
    Publish();
    Launch();
    auto* notice = MakePanel<UIPanelInitialMaintenanceNews>("Prefabs/News/MaintenanceNotice");
    EXPECT_FALSE(notice->ActiveSelf());
    Playtest player(*app);
    player.Expect("Oiling");
    // The maintenance ends at 09:01:00, so 45 seconds left means the game's clock stands at
    // 09:00:15.
    player.Expect("00 : 00 : 00 : 45");
    // More than the 45 seconds left, so the countdown has to stop at zero and not run below it.
    app->RunSeconds(60);
    player.Expect("00 : 00 : 00 : 00");
    // The maintenance is over by now, and reloading the list is what takes the notice away.
    G::News()->ReloadActiveNews();
    EXPECT_FALSE(notice->ActiveSelf());
}

}  // namespace
}  // namespace narvelle
