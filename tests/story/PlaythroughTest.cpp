/*
 * Plays stories from start to end on the rows in `db` and checks what the player is left with:
 * balances, items, the current chapter and what counts as completed. The first test keeps one
 * running `expected` wallet, so its steps depend on each other and on their order. The others
 * check the order of events, a save that meets changed rows, rows that can't be loaded, and the
 * packed sample. The relaunches show that progress and payments come back from the save.
 */
#include "core/Invoker.h"
#include "sample/Sample.h"
#include "support/StoryTest.h"

namespace narvelle {
namespace {

using Playthrough = StoryTest;

// `std::get` throws when the expression yields anything but a 64-bit integer, so a wrong type
// fails the test instead of being converted.
std::int64_t Evaluate(std::string_view expression) { return std::get<std::int64_t>(Invoker::Invoke(expression)); }

TEST_F(Playthrough, AStoryPaysExactlyWhatItsRowsSayOverRestartsAndReplays) {
    Begin();
    // The first episode of each story opens by itself and pays.
    Wallet expected{.Exp = 5, .Money = 100 + 7, .Keys = 20, .Coins = 50};
    EXPECT_EQ(Balances(), expected);
    ASSERT_TRUE(G::Story()->UnlockStory(1));
    ASSERT_TRUE(G::Story()->StartStory(1));

    // Chapter 1, with a restart between a paid choice and the end.
    ASSERT_TRUE(G::Chapter()->UnlockCurrentChapter(0, false));
    G::Chapter()->ContinueStory();
    ASSERT_TRUE(Pick(1));
    EXPECT_FALSE(G::Chapter()->CompleteChapter());
    Relaunch();
    // `+=` changes `expected` itself, so later checks carry the whole history: here Keys are 20 -
    // 1 = 19 and Coins 50 - 3 = 47. The choice was paid before the restart, which must neither
    // charge it again nor give it back.
    EXPECT_EQ(Balances(), expected += (Wallet{.Keys = -1, .Coins = -3}));
    ASSERT_EQ(G::Chapter()->CurrentChapter()->CurrentSubChapter()->ID(), 12);
    GetChapter(1)->AddCharacter(G::Character()->GetCharacter(1));
    GetChapter(1)->AddCharacter(G::Character()->GetCharacter(2));
    G::Chapter()->FinishChapter();
    // 10 + 6 + 2 makes 18 Exp and 20 + 8 + 6 makes 34 Money. The sums are read before `Reset`, and
    // the wallet must then have grown by exactly these amounts.
    EXPECT_EQ(GetChapter(1)->CalcTotalExpReward(), 10 + 2 * 3 + 2);
    EXPECT_EQ(GetChapter(1)->CalcTotalMoneyReward(), 20 + 2 * 4 + 6);
    EXPECT_EQ(GetChapter(1)->NumOfCharacterUnlocked(), 2);
    GetChapter(1)->Reset();
    EXPECT_EQ(Balances(), expected += (Wallet{.Exp = 18, .Money = 34}));
    EXPECT_EQ(Held(kLantern), 1);

    // The next episode opens with the fifth chapter, not the fourth.
    for (int id : {2, 3, 4}) Play(id);
    EXPECT_FALSE(G::Episode()->UnlockEpisode(2, CurrencyType::Key, true));
    EXPECT_FALSE(G::Episode()->GetEpisode(1)->Completed());
    Play(5);
    EXPECT_TRUE(G::Episode()->GetEpisode(1)->Completed());
    EXPECT_EQ(G::Chapter()->CurrentChapter(), nullptr);
    // Four chapters at 10 Exp, 20 Money and 1 Key each. The refused unlock of episode 2 must have
    // cost nothing.
    EXPECT_EQ(Balances(), expected += (Wallet{.Exp = 40, .Money = 80, .Keys = -4}));

    // A replay costs its key and pays again; the bought choice is free, and known characters pay nothing.
    Play(1, {1});
    // The first run paid 18 and 34. Without the character part, 2 * 3 Exp and 2 * 4 Money, 12 and
    // 26 remain.
    EXPECT_EQ(Balances(), expected += (Wallet{.Exp = 12, .Money = 26, .Keys = -1}));
    EXPECT_EQ(Held(kLantern), 2);
    // Chapter 1 has been played twice but stands in the history once, at its first place.
    EXPECT_EQ(G::Chapter()->History(), ".1.2.3.4.5.");

    ASSERT_TRUE(G::Episode()->UnlockEpisode(2, 1, false));
    Play(6);
    Relaunch();
    // Chapter 6 gives 10 Exp and 20 Money for 1 Key, like the chapters before it. The other 20
    // Exp, 30 Money and the 15 Coins belong to this first pass only: the replay of 6 further down
    // moves just the chapter's share.
    EXPECT_EQ(Balances(), expected += (Wallet{.Exp = 20 + 10, .Money = 30 + 20, .Keys = -1, .Coins = -15}));
    ASSERT_EQ(G::Chapter()->CurrentChapter()->ID(), 7);
    EXPECT_FALSE(G::Story()->GetStory(1)->Completed());
    Play(7);
    EXPECT_TRUE(G::Story()->GetStory(1)->Completed());
    EXPECT_EQ(Balances(), expected += (Wallet{.Exp = 10 + 500, .Money = 20 + 1000, .Keys = -1}));

    // The story's own reward comes once, in this run or a later one.
    Play(7);
    Relaunch();
    Play(6);
    // Two replays at 10 Exp, 20 Money and 1 Key each, without the 500 and 1000 that came with the
    // first run of chapter 7.
    EXPECT_EQ(Balances(), expected += (Wallet{.Exp = 20, .Money = 40, .Keys = -2}));
    EXPECT_EQ(Evaluate("Story.CalcTotalCompleted()"), 1);
    EXPECT_EQ(Evaluate("Story.GetStory(1).Episodes.Count"), 2);
    EXPECT_EQ(Evaluate("Chapter.GetChapter(1).GetEpisode().CalcNumOfCompletedChapters()"), 5);
    EXPECT_EQ(Evaluate("Character.GetCharacterByFirstName(ada).UnlockedOnChapterID"), 1);
}

TEST_F(Playthrough, ProgressClimbsFromChapterToStoryBeforeTheRewardIsAnnounced) {
    Begin();
    std::vector<std::string> heard;
    const auto listen = [&](auto& event, const char* name) {
        // `name` is copied, since the parameter is gone by the time the event fires. `heard` is
        // shared by reference, and one list for all events is what makes their order comparable.
        event.Subscribe(this, [&heard, name] { heard.push_back(name); });
    };
    listen(G::Story()->OnCurrentStoryChanged, "story changed");
    listen(G::Story()->OnStoryUnlocked, "story unlocked");
    listen(G::Story()->OnStoryStarted, "story started");
    listen(G::Story()->OnStoryCompleted, "story completed");
    listen(G::Story()->OnAllStoryCompleted, "all stories");
    listen(G::Episode()->OnAllEpisodeCompleted, "all episodes");
    listen(G::Chapter()->OnChapterUnlocked, "chapter unlocked");
    listen(G::Chapter()->OnChapterCompleted, "chapter completed");
    listen(G::Chapter()->OnFetchReward, "reward");
    listen(G::Chapter()->OnAllChapterCompleted, "all chapters");

    ASSERT_TRUE(G::Story()->UnlockStory(2));
    EXPECT_EQ(G::Chapter()->CurrentChapter()->ID(), 8);
    Play(8);
    // `ElementsAre` demands this exact order and each name once. Story and episodes report their
    // completion before the chapter does, so a listener to the reward already finds the progress
    // finished.
    EXPECT_THAT(heard, testing::ElementsAre("story unlocked", "story changed", "chapter unlocked", "story started",
                                            "story completed", "all stories", "all episodes", "chapter completed",
                                            "reward", "all chapters"));
    Relaunch();
    EXPECT_EQ(G::Story()->CurrentStory()->ID(), 2);
}

TEST_F(Playthrough, ASaveOutlivesRowsThatAreAddedAndRemoved) {
    Begin();
    Play(1, {1});
    Play(2);
    ASSERT_TRUE(G::Chapter()->UnlockChapter(3, 0, false));
    // Taken after chapter 3 is unlocked, so the check after the relaunch shows that losing its
    // rows neither refunds nor charges anything.
    const Wallet before = Balances();

    // The current chapter, a played sub-chapter and its choices go; a sub-chapter and a chapter come.
    RemoveIf(db.Chapters, [](const ChapterDB& row) { return row.Id == 3; });
    RemoveIf(db.ChapterUnlockPrices, [](const auto& row) { return row.ChapterId == 3; });
    RemoveIf(db.SubChapters, [](const SubChapterDB& row) { return row.Id == 10 || row.ChapterId == 3; });
    RemoveIf(db.ChapterChoices, [](const auto& row) { return row.SubChapterId == 10; });
    db.SubChapters.Add({.Id = 41, .ChapterId = 4});
    AddChapter(9, 1);
    Relaunch();

    EXPECT_EQ(Balances(), before);
    EXPECT_THAT(errorLines, testing::IsEmpty());
    G::Chapter()->ContinueStory();
    // With chapter 3 gone, the story goes on at the next one left.
    EXPECT_EQ(G::Chapter()->CurrentChapter()->ID(), 4);
    EXPECT_EQ(Chain(4), (std::vector{40, 41}));
    for (int id : {4, 5, 1}) Play(id);
    // Chapter 9 joined the episode after the save was made, so the episode stays open until 9 is
    // played too.
    EXPECT_FALSE(G::Episode()->GetEpisode(1)->Completed());
    Play(9);
    EXPECT_TRUE(G::Episode()->GetEpisode(1)->Completed());

    RemoveIf(db.Stories, [](const StoryDB& row) { return row.Id == 1; });
    Relaunch();
    EXPECT_EQ(G::Chapter()->CurrentChapter()->ID(), 8);
}

TEST_F(Playthrough, BadRowsAreReportedAndTheRestLoads) {
    db.Stories[1].StartTime = "next spring";
    db.SubChapters.Add({.Id = 990, .ChapterId = 99});
    db.Expressions.Add({.Id = 991, .CharId = 99});
    db.VotingPeriodes.Add({.Id = 992, .StartTime = "20000101 00:00:00", .EndTime = "never"});
    AddChapter(993, 99);
    Begin();

    using testing::AllOf, testing::HasSubstr;
    // Exactly five lines, one for each bad row, in whatever order they are reported.
    EXPECT_THAT(errorLines,
                testing::UnorderedElementsAre(AllOf(HasSubstr("Stories"), HasSubstr("2")),
                                              AllOf(HasSubstr("SubChapters"), HasSubstr("990")),
                                              AllOf(HasSubstr("991"), HasSubstr("No Char found for Id '99'")),
                                              AllOf(HasSubstr("VotingPeriodes"), HasSubstr("992")),
                                              AllOf(HasSubstr("Chapters"), HasSubstr("993"))));
    // Story 2 loads in spite of its unreadable date and merely lacks a label, while chapter 993,
    // whose parent 99 doesn't exist, isn't there to be unlocked.
    EXPECT_EQ(G::Story()->GetStory(2)->StartTimeLabel(), "");
    EXPECT_EQ(G::Voting()->GetActivePeriode()->ID(), 0);
    EXPECT_FALSE(G::Chapter()->ForceUnlock(993));
    Play(1);
}

TEST_F(Playthrough, TheSampleLoadsCleanlyAndItsFirstStoryCanBeCompleted) {
    db = sample::PackedDatabase();
    // The sample's rows name these files, so the server must offer them before `Begin`.
    for (const LanguageDB& language : db.Languages) {
        server->Publish(language.ResourceName, Files::Read(sample::Packed(language.ResourceName)));
    }
    Begin();
    const Story* story = G::Story()->CurrentStory();
    for (Episode* episode : story->Episodes()) {
        if (!episode->Unlocked()) G::Episode()->ForceUnlock(episode);
        for (const Chapter* chapter : episode->Chapters()) Play(chapter->ID());
    }
    // An error that is logged during these two further seconds fails the test as well.
    app->RunSeconds(2);
    EXPECT_TRUE(story->Completed());
    EXPECT_THAT(errorLines, testing::IsEmpty());
}

}  // namespace
}  // namespace narvelle
