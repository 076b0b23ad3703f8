/*
 * Plays chapters on a small story and checks unlocking, the chain of sub-chapters, choices, item
 * collections and quizzes. Rows in db are changed before Begin, which starts the game on them;
 * Play and FinishChapter then move through a chapter, and Relaunch rebuilds the state from the
 * save. Balances, Chain, Held and shortOf give the values compared, so that a reward paid twice or
 * a charge too many shows up as a difference.
 */
#include "economy/active_items/ActiveItemManager.h"
#include "economy/inventory/InventoryManager.h"
#include "support/StoryTest.h"

namespace narvelle {
namespace {

using Chapters = StoryTest;
using testing::ElementsAre;

TEST_F(Chapters, ARefusedUnlockChangesNothing) {
    // One more than the 50 coins the player starts with, so this price is found but cannot be
    // paid.
    db.ChapterUnlockPrices.Add({.ChapterId = 1, .CurrencyType = CurrencyType::VadUzid, .Price = 51});
    Begin();
    const Wallet before = Balances();
    ChapterManager& chapters = *G::Chapter();

    EXPECT_FALSE(chapters.ForceUnlock(2)) << "beyond the active chapter";
    EXPECT_FALSE(chapters.ForceUnlock(99));
    EXPECT_FALSE(chapters.UnlockChapter(1, CurrencyType::Money, false)) << "no such price";
    EXPECT_FALSE(chapters.UnlockChapter(1, 2, false)) << "no such price";
    // A price that does not exist is refused without a report of missing currency. Only the next
    // call, which finds its price, adds to shortOf.
    EXPECT_THAT(shortOf, testing::IsEmpty());
    EXPECT_FALSE(chapters.UnlockChapter(1, 1, false));
    EXPECT_THAT(shortOf, ElementsAre(CurrencyType::VadUzid));
    EXPECT_FALSE(chapters.StartChapter(1));
    EXPECT_FALSE(chapters.CompleteChapter());
    EXPECT_EQ(chapters.CalcTotalUnlocked(), 0);

    // A forced unlock takes nothing, which is why the balances at the end still equal those from
    // before.
    EXPECT_TRUE(chapters.ForceUnlock());
    EXPECT_FALSE(chapters.UnlockChapter(1, 0, false)) << "already unlocked";
    EXPECT_EQ(Balances(), before);
}

TEST_F(Chapters, AnEpisodeThatIsNotPaidForStaysLockedAndSoDoItsChapters) {
    db.EpisodeUnlockPrices[0].Price = 1000;
    Begin();
    // The first five chapters lead up to the second episode, so from here only its lock stands in
    // the way of chapter 6.
    for (int id = 1; id <= 5; ++id) Play(id);
    Wallet expected = Balances();

    // Money is not a price of this episode, so it is refused silently; Key is one, and the
    // shortage is reported.
    EXPECT_FALSE(G::Episode()->UnlockEpisode(2, CurrencyType::Money, false));
    EXPECT_FALSE(G::Episode()->UnlockEpisode(2, CurrencyType::Key, false));
    EXPECT_THAT(shortOf, ElementsAre(CurrencyType::Key));
    EXPECT_FALSE(G::Chapter()->ForceUnlock(6));
    EXPECT_EQ(Balances(), expected);

    EXPECT_TRUE(G::Episode()->ForceUnlock(2));
    EXPECT_FALSE(G::Episode()->ForceUnlock(2));
    // Opening the episode pays its reward, and the refused second call does not pay again. The
    // macro evaluates its arguments once, so the sum is added a single time; the parentheses keep
    // the commas in the braces from splitting them.
    EXPECT_EQ(Balances(), expected += (Wallet{.Exp = 20, .Money = 30}));
    EXPECT_EQ(G::Chapter()->CurrentChapter()->ID(), 6);
}

TEST_F(Chapters, TheChainFollowsIdsWithBonusSubChaptersLast) {
    const auto bonus = SubChapterType::Bonus;
    RemoveIf(db.SubChapters, [](const SubChapterDB& row) { return row.ChapterId > 1; });
    // Added out of order on purpose. The bonus 30 has the lowest id of its chapter and must still
    // end up behind 31 and 32.
    for (const SubChapterDB& row : {SubChapterDB{.Id = 22, .ChapterId = 2},
                                    {.Id = 20, .ChapterId = 2},
                                    {.Id = 21, .ChapterId = 2},
                                    {.Id = 30, .ChapterId = 3, .Type = bonus},
                                    {.Id = 32, .ChapterId = 3},
                                    {.Id = 31, .ChapterId = 3}}) {
        db.SubChapters.Add(row);
    }
    Begin();
    EXPECT_THAT(Chain(1), ElementsAre(10, 12, 13));
    EXPECT_THAT(Chain(2), ElementsAre(20, 21, 22));

    // Bought during play, it comes up next; at the next start it has its usual place.
    GetChapter(1)->MoveNext();
    EXPECT_TRUE(G::Chapter()->UnlockBonusSubChapter(11, false));
    EXPECT_TRUE(G::Chapter()->UnlockBonusSubChapter(30, true));
    // MoveNext has made 12 the current one, so 11 is placed right behind it and ahead of 13.
    EXPECT_THAT(Chain(1), ElementsAre(10, 12, 11, 13));
    // The two unlocks together took 4 of the 50 coins.
    EXPECT_EQ(Balances().Coins, 46);
    Relaunch();
    EXPECT_THAT(Chain(1), ElementsAre(10, 12, 13, 11));
    EXPECT_THAT(Chain(3), ElementsAre(31, 32, 30));
}

TEST_F(Chapters, ABonusSubChapterJoinsOnce) {
    db.ActiveItems.Add({.Id = 1, .Duration = 600, .EventHandler = "TimeTravelEvent"});
    Begin();
    ASSERT_TRUE(G::Chapter()->UnlockBonusSubChapter(11, false));
    EXPECT_FALSE(G::Chapter()->UnlockBonusSubChapter(11, false));
    Play(1);
    ASSERT_TRUE(G::Chapter()->UnlockBonusSubChapter(11, true));
    // The play ended with a reset, which locked 11 and put the chapter back to 10. Unlocked again
    // it follows 10, and it must not be in the list twice.
    EXPECT_THAT(Chain(1), ElementsAre(10, 11, 12, 13));
    EXPECT_EQ(GetChapter(1)->BonusSubChapters().size(), 1);

    GetChapter(1)->Reset();
    ASSERT_TRUE(G::ActiveItem()->Activate("TimeTravelEvent", true));
    app->RunSeconds(1);
    Relaunch();
    EXPECT_THAT(Chain(1), ElementsAre(10, 12, 13, 11));
    // Time travel has already put 11 into the chain at launch, so this unlock has to leave the
    // chain as it is.
    ASSERT_TRUE(G::Chapter()->UnlockBonusSubChapter(11, true));
    EXPECT_THAT(Chain(1), ElementsAre(10, 12, 13, 11));
}

TEST_F(Chapters, AReplayLeavesOutABonusSubChapterThatIsLockedAgain) {
    db.ActiveItems.Add({.Id = 1, .Duration = 600, .EventHandler = "TimeTravelEvent"});
    Begin();
    ASSERT_TRUE(G::Chapter()->UnlockBonusSubChapter(11, false));
    Play(1);
    EXPECT_THAT(Chain(1), ElementsAre(10, 12, 13)) << "locked by the reset";

    ASSERT_TRUE(G::ActiveItem()->Activate("TimeTravelEvent", true));
    app->RunSeconds(1);
    // The chain takes in bonus sub-chapters opened by time travel when the game starts, so the
    // item has to be running before this.
    Relaunch();
    Play(1);
    EXPECT_THAT(Chain(1), ElementsAre(10, 12, 13, 11)) << "open while time travels";
    // Uses up the 600 seconds of the item. Until the next play the chain still holds 11, and that
    // play must drop it instead of charging for it.
    app->RunSeconds(600);
    ASSERT_FALSE(G::Player()->TimeTravelActivated());
    const Wallet before = Balances();
    Play(1);
    EXPECT_EQ(Balances().Coins, before.Coins) << "not bought unasked";
    EXPECT_THAT(Chain(1), ElementsAre(10, 12, 13));
}

TEST_F(Chapters, TimeTravelThatEndsDuringAPlayLeavesOutTheBonusItOpened) {
    db.ActiveItems.Add({.Id = 1, .Duration = 600, .EventHandler = "TimeTravelEvent"});
    Begin();
    ASSERT_TRUE(G::ActiveItem()->Activate("TimeTravelEvent", true));
    app->RunSeconds(1);
    Relaunch();
    ASSERT_THAT(Chain(1), ElementsAre(10, 12, 13, 11));
    ASSERT_TRUE(G::Chapter()->ForceUnlock());
    const Wallet before = Balances();
    // It ends during the second sub-chapter, and during the last one.
    for (const int endsAfter : {1, 2}) {
        // Three rounds, although the chain has four entries at the start: once time travel is
        // over, 10, 12 and 13 are all that is left. Only the third may report the chapter as
        // complete; a true before that would mean a sub-chapter was skipped.
        for (int played = 0; played < 3; ++played) {
            if (played == endsAfter) app->RunSeconds(600);
            ASSERT_TRUE(G::Chapter()->StartChapter(1));
            EXPECT_EQ(G::Chapter()->CompleteChapter(), played == 2) << played;
        }
        EXPECT_THAT(Chain(1), ElementsAre(10, 12, 13));
        EXPECT_EQ(Balances().Coins, before.Coins);
        EXPECT_THAT(shortOf, testing::IsEmpty());
        // Brings the chapter back to four entries for the second pass. The reset comes first, then
        // the item, and the relaunch last, as it builds the chain from both.
        GetChapter(1)->Reset();
        ASSERT_TRUE(G::ActiveItem()->Activate("TimeTravelEvent", true));
        app->RunSeconds(1);
        Relaunch();
        ASSERT_TRUE(G::Chapter()->ForceUnlock(1));
    }
}

TEST_F(Chapters, AChoiceIsChargedOnceAndOnlyWhenThePlayerCanPay) {
    db.ChapterChoices.Add({.ChoiceNumber = 3, .SubChapterId = 10, .Price = 20, .CurrencyType = CurrencyType::VadUzid});
    Begin();
    ASSERT_TRUE(G::Chapter()->ForceUnlock());
    const ChapterChoice* choice = G::Chapter()->GetSubChapter(10)->GetChapterChoice(3);

    // The price counts per unit: 3 times 20 is 60 and more than the 50 coins, while 2 times 20
    // leaves 10.
    EXPECT_FALSE(G::Chapter()->ChooseChoice(choice, "node", 3));
    EXPECT_THAT(shortOf, ElementsAre(CurrencyType::VadUzid));
    EXPECT_FALSE(G::Chapter()->Choosen("node", 3));
    EXPECT_TRUE(G::Chapter()->ChooseChoice(choice, "node", 2));
    EXPECT_FALSE(G::Chapter()->ChooseChoice(choice, "node", 2));
    EXPECT_EQ(choice->Count(), 2);
    EXPECT_EQ(Balances().Coins, 10);

    GetChapter(1)->Reset();
    // The reset makes the choice open again but does not forget that it was bought. With 10 coins
    // left a new charge of 40 would fail.
    EXPECT_TRUE(G::Chapter()->ChooseChoice(choice, "node", 2)) << "bought, so the balance does not matter";
    EXPECT_EQ(Balances().Coins, 10);
}

TEST_F(Chapters, OnlyTheOptionsOfThisPlayPayTheirItems) {
    Begin();
    Play(1, {1});
    Play(1, {2});
    Relaunch();
    Play(1);
    // The first play picked the lantern, the second the ribbon, the third nothing. If old picks
    // paid again, the lantern would be held more than once.
    EXPECT_EQ(Held(kLantern), 1);
    EXPECT_EQ(Held(kRibbon), 1);
}

TEST_F(Chapters, ChoicesDoNotPayAgainWhenTheGameClosedBeforeTheReset) {
    Begin();
    ASSERT_TRUE(G::Chapter()->ForceUnlock());
    ASSERT_TRUE(Pick(1));
    // Finishes without the reset that Play ends with, so the save is left with the option still
    // picked.
    G::Chapter()->FinishChapter(1);
    Wallet expected = Balances();
    Relaunch();

    EXPECT_EQ(GetChapter(1)->CurrentSubChapter()->ID(), 13);
    G::Chapter()->FinishChapter(1);
    // Finishing again pays the chapter's usual reward; only the item of the option that had
    // already paid is held back.
    EXPECT_EQ(Balances(), expected += (Wallet{.Exp = 10, .Money = 20}));
    EXPECT_EQ(Held(kLantern), 1);
}

TEST_F(Chapters, AFullCollectionPaysOnceAtTheChaptersEnd) {
    db.Chapters[0].PlatinumKeyReward = 2;
    db.Chapters[0].PlatinumKeyReceivedExpReward = 7;
    Begin();
    std::vector<int> collected;
    G::Inventory()->OnAllInventoryCollected.Subscribe(
        this, [&collected](const Chapter* chapter) { collected.push_back(chapter->ID()); });
    ASSERT_TRUE(G::Chapter()->ForceUnlock());
    ASSERT_TRUE(Pick(1) && Pick(2));
    // Both options are picked, but their items are not yet handed out, so this check must not
    // count the collection as full.
    G::Inventory()->CheckAllChapterInventories();
    EXPECT_FALSE(GetChapter(1)->InventoryCollected()) << "the items come with the chapter's end";

    G::Chapter()->FinishChapter(1);
    EXPECT_EQ(GetChapter(1)->GetCollectedInventories().size(), 2);
    EXPECT_TRUE(GetChapter(1)->InventoryCollected());
    EXPECT_EQ(G::Player()->PlatinumKey(), 2);
    // The 14 are 2 platinum keys at 7 experience each. They have to be in the total by the time
    // the result is shown.
    EXPECT_EQ(GetChapter(1)->CalcTotalExpReward(), 10 + 2 + 14) << "the result shows what the keys brought";
    const Wallet expected = Balances();
    // Both ways of collecting are tried again on a full collection; neither may pay or raise the
    // event once more.
    G::Inventory()->CheckAllChapterInventories();
    GetChapter(1)->CollectInventory();
    EXPECT_EQ(G::Player()->PlatinumKey(), 2);
    EXPECT_EQ(Balances(), expected);
    EXPECT_EQ(std::ranges::count(collected, 1), 1);
}

TEST_F(Chapters, ACollectionPaysOncePerSaveWhetherGatheredInOnePlayOrSeveral) {
    db.Chapters[0].PlatinumKeyReward = 2;
    Begin();
    Play(1, {1});
    EXPECT_EQ(G::Player()->PlatinumKey(), 0) << "the ribbon is still missing";
    Relaunch();
    Play(1, {2});
    // The lantern comes from the play before the relaunch, so the collection has to be judged by
    // what the save holds, not by the picks of one play.
    EXPECT_EQ(G::Player()->PlatinumKey(), 2);

    Play(1, {1, 2});
    Relaunch();
    Play(1, {1, 2});
    EXPECT_EQ(G::Player()->PlatinumKey(), 2);
    // Items go on paying after the keys are spent: the first, third and fourth play each brought a
    // lantern.
    EXPECT_EQ(Held(kLantern), 3);
}

TEST_F(Chapters, AChapterWithoutItemsHasNoCollection) {
    // The reward is set although chapter 2 has no items. An empty collection must not pass as a
    // full one, neither at the chapter's end nor when an item is bought.
    db.Chapters[1].PlatinumKeyReward = 3;
    Begin();
    std::vector<int> collected;
    G::Inventory()->OnAllInventoryCollected.Subscribe(
        this, [&collected](const Chapter* chapter) { collected.push_back(chapter->ID()); });
    Play(1);
    Play(2);
    ASSERT_TRUE(G::Inventory()->BuyInventory(kLantern, 0, CurrencyType::Money, 1, true));
    EXPECT_EQ(G::Player()->PlatinumKey(), 0);
    EXPECT_THAT(collected, testing::IsEmpty());
}

TEST_F(Chapters, OneWithoutSubChaptersNeverCompletes) {
    RemoveIf(db.SubChapters, [](const SubChapterDB& row) { return row.ChapterId == 1; });
    // Choices refer to sub-chapters by id, so they go along with the rows removed above.
    db.ChapterChoices.Clear();
    Begin();
    // With nothing to play this has to come back without completing the chapter.
    G::Chapter()->FinishChapter(1);
    EXPECT_FALSE(G::Chapter()->HasCompleted(GetChapter(1)));
}

TEST_F(Chapters, AQuizWalksItsQuestionsByIdAndPaysItsEndRewardOnce) {
    Begin();
    const ChapterQuizDB row{.Id = 1, .QuizRewardTemplateId = 1, .CurrencyType = CurrencyType::Money, .Price = 9};
    ChapterQuizSave save;
    ChapterQuiz quiz(row, save);
    const ChapterQuestionDB rows[] = {{.Id = 8}, {.Id = 3}};
    ChapterQuestionSave saves[2];
    ChapterQuestion late(rows[0], saves[0]), early(rows[1], saves[1]);
    const ChapterQuestionAnswerDB answerRow{.Id = 5};
    ChapterQuestionAnswer answer(answerRow);
    for (ChapterQuestion* question : {&late, &early}) {
        question->AddAnswer(&answer);
        quiz.AddQuestion(question);
    }
    // The questions were added as 8, then 3; the list puts them in order of id.
    EXPECT_THAT(quiz.Questions.ToList(), ElementsAre(&early, &late));

    early.SetChapterQuestionAnswerID(5);
    EXPECT_FALSE(quiz.HasAnswerAllQuestion());
    // No answer has the id 77. The question still counts as answered, but GetAnswer finds nothing
    // and gives null, so a caller has to expect that.
    late.SetChapterQuestionAnswerID(77);
    EXPECT_TRUE(quiz.HasAnswerAllQuestion());
    EXPECT_EQ(early.GetAnswer(), &answer);
    EXPECT_EQ(late.GetAnswer(), nullptr);

    Wallet expected = Balances();
    for (int round = 0; round < 2; ++round) {
        quiz.FetchCheckPointReward(1);
        quiz.FetchQuizRewards(10);
        answer.SetVisible(false);
        quiz.Reset();
    }
    // The price of 9 is paid in both rounds, the 20 experience and 60 money in one only, which
    // makes 60 + 18 = 78. The mark for the end reward therefore has to survive Reset, while
    // answers and hidden options do not.
    EXPECT_EQ(Balances(), expected += (Wallet{.Exp = 20, .Money = 60 + 2 * 9}));
    EXPECT_TRUE(answer.Visible());
    EXPECT_FALSE(early.Answered());
}

}  // namespace
}  // namespace narvelle
