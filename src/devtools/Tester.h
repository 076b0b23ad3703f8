#pragma once

#include "core/SingletonBehaviour.h"

namespace narvelle {

class Chapter;
class ChapterQuestion;
class ChapterQuiz;
class EasterEgg;

/// The test driver: it logs what some engines do, plays a started quiz by itself, and holds the routines behind the
/// debug menu's buttons. Its lines are written whether or not the debug console is enabled, but for those of the
/// screen's stillness, and a routine whose target is missing does nothing.
class Tester : public SingletonBehaviour<Tester> {
public:
    /// Hooks it up. Without the debug console it goes with the start-up scene, and so never meets a player's quiz.
    void Initialize();
    /// With the debug console, logs "Tweens moving" and "Tweens at rest" as the screen's animations begin and end, so
    /// that a driver outside the game, such as a test that clicks its window, can tell when a tap will take: a panel
    /// that is still fading ignores one.
    void OnLateFrame() override;

    void TestReward();
    /// Buys the current chapter's first quiz if need be, and starts it.
    void TestQuestion();
    void TestSoundManager();
    void TestCompleteChapter();
    void TestFinishChapter(int chapterID);
    void TestUnlockEpisode(int ID);
    void TestStartStory(int ID);
    void TestStoryRate(int ID, double rate);
    void TestFetchStoryRate(int ID);
    void TestCharacterRate(int characterID, double val);
    void TestFetchCharacterRate(int characterID);
    void TestCharacterVote(int characterID, int voteID, int numOfVote);
    void TestFetchCharacterVote(int characterID, int voteID);
    void TestChapterCharacterVote(int characterID, int chapterID, int numOfVote);
    void TestFetchChapterCharacterVote(int characterID, int chapterID);
    /// Takes active item 1 a step further round: activate, stop, reset.
    void TestActiveItem();
    void TestBonusSubChapter();

    // No button runs these; call one while working on its engine. Several overwrite the player's balances.
    void TestAPI() {}
    void TestEpisode();
    void testAssetBundle();
    void testDownload();
    void testGameItem();
    void testGameItemDiscount();
    void testBuyExpression();
    void testVoteLevelUp();
    void TestChapter();
    void testWinner();
    void testInventory();
    void testTrophy();
    void TestPlatinumKey();
    void TestConversion();
    void TestTutorial();
    void TestHistoryString();
    Routine DoDelay(double seconds, Action action);

    /// Where the sound test starts its music, in seconds.
    float lastPos = 100;

private:
    bool _moving = false;

    void onInitialized();
    void onStarted();
    void onQuizStarted(const ChapterQuiz* quiz);
    void onQuestionShown(ChapterQuestion* question);
    void onQuestionAnswered(const ChapterQuestion* question, double elapsed);
    void onQuizFinish(const ChapterQuiz* quiz, double points);
    void onAllQuizFinished(const Chapter* chapter);
    void onEasterEggUnlocked(const EasterEgg* egg);
    static Routine AnswerLater(ChapterQuestion* question);
};

}  // namespace narvelle
