/*
 * Logs what the engine, quiz and easter egg events report, and keeps a started quiz going without
 * a player. Initialize makes the subscriptions. From then on a question shown starts a routine
 * that waits and then answers it if the answer is known, and the end of a quiz calls for the next
 * one. The Test routines stand apart from that loop: they look up a target, call an engine on it
 * and log the result, often with the state before and after so that the two can be compared.
 */
#include "devtools/Tester.h"

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "characters/CharacterManager.h"
#include "content/DataManager.h"
#include "core/CDebug.h"
#include "core/GameConfig.h"
#include "core/engine/GameEngine.h"
#include "economy/PlayerManager.h"
#include "economy/active_items/ActiveItemManager.h"
#include "economy/easter_eggs/EasterEggManager.h"
#include "economy/rewards/RewardFactory.h"
#include "minigames/quiz/QuestionManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/tween/TweenPlayer.h"
#include "services/account/UserManager.h"
#include "story/ChapterManager.h"
#include "story/EpisodeManager.h"
#include "story/StoryManager.h"

namespace narvelle {
namespace {

constexpr double kThinkingSeconds = 5;

/// The driver knows the answers to the first three questions only.
ChapterQuestionAnswer* KnownAnswer(const ChapterQuestion& question) {
    if (question.ID() < 1 || question.ID() > 3) return nullptr;
    // Questions 1 and 2 take index 1, the second answer, and question 3 takes index 3, the fourth.
    // If question 3 has just three answers, 3 < 3 fails and the result is null instead of a read
    // past the end.
    const std::size_t index = question.ID() == 3 ? 3 : 1;
    return index < question.Answers().size() ? question.Answers()[index] : nullptr;
}

// A miss is logged here, so callers need only test the pointer and leave.
Story* FindStory(int id) {
    Story* story = G::Story()->GetStory(id);
    if (!story) Log::Error("Story '{}' is NULL !!!", id);
    return story;
}

void LogStatistic(std::string_view moment, const Chapter& chapter) {
    Log::Error("##{}## G.Chapter.GenerateStatistic({})", moment, chapter.ID());
    Log::Error("{}", chapter.GenerateStatistic());
    Log::Error("{}", chapter);
}

// Puts a colon after each ID, so sub chapters 4 and 9 come out as "4:9:". Called on both sides of
// an unlock, it shows whether the list has grown.
void LogSubChapters(const Chapter& chapter) {
    std::string ids;
    for (const SubChapter* subChapter : chapter.SubChapters()) ids += Format("{}:", subChapter->ID());
    Log::Error("CurChapter : {}", ids);
}

}  // namespace

// The managers are used straight away, so the engine, question and easter egg managers must exist
// before this runs.
void Tester::Initialize() {
    if (G::GameConfig()->isUsingDebugConsole) Object()->KeepAcrossScenes();
    G::Engine()->OnInitialized.Subscribe(this, &Tester::onInitialized);
    G::Engine()->OnStarted.Subscribe(this, &Tester::onStarted);
    QuestionManager* quiz = G::Question();
    quiz->OnQuizStarted.Subscribe(this, &Tester::onQuizStarted);
    quiz->OnQuestionShown.Subscribe(this, &Tester::onQuestionShown);
    quiz->OnQuestionAnswered.Subscribe(this, &Tester::onQuestionAnswered);
    quiz->OnQuizFinish.Subscribe(this, &Tester::onQuizFinish);
    quiz->OnAllQuizFinished.Subscribe(this, &Tester::onAllQuizFinished);
    G::EasterEgg()->OnUnlocked.Subscribe(this, &Tester::onEasterEggUnlocked);
}

void Tester::onInitialized() { Log::Error("USER ############################## : \n{}", G::User()); }

void Tester::OnLateFrame() {
    const bool moving = Service<TweenPlayer>().IsMoving();
    // The exchange stores this frame's state and hands back the last one, so a line is written on
    // a change and not on every frame. For false, true, true, false the log gets "moving" at the
    // second frame and "at rest" at the fourth. As _moving starts out false, a first frame at rest
    // logs nothing.
    if (moving != std::exchange(_moving, moving)) CDebug::Log(moving ? "Tweens moving" : "Tweens at rest");
}

void Tester::onStarted() {
    Log::Warning("Initializer.GameEngine.Start");
    // A record's text form leaves out the password and the tokens.
    Log::Warning("SaveData : {}", G::Data()->UserData);
}

void Tester::onQuizStarted(const ChapterQuiz* quiz) { Log::Error("Start quiz for '{}'", quiz->Name()); }

void Tester::onQuestionShown(ChapterQuestion* question) {
    Log::Error("Question Shown : {}", question);
    // The handler only starts the wait, so the event's other subscribers are not held up for its
    // five seconds.
    StartRoutine(AnswerLater(question));
}

Routine Tester::AnswerLater(ChapterQuestion* question) {
    co_await RealSeconds(kThinkingSeconds);
    Log::Error("Answers : {}", question->Answers().size());
    // An answer to a question that is no longer on show would skip the one that is.
    if (!G::Question()->QuizStarted || G::Question()->CurrentQuestion() != question) co_return;
    // For a question it has no answer to, the driver does nothing and leaves the question on show.
    if (ChapterQuestionAnswer* answer = KnownAnswer(*question)) G::Question()->AnswerQuestion(answer);
}

void Tester::onQuestionAnswered(const ChapterQuestion* question, double elapsed) {
    // The elapsed time comes in milliseconds: 2500 is logged as 2.5 seconds.
    Log::Error("Question Answered in {} seconds [Total : {}, Combo : {}] : {}", elapsed / 1000,
               G::Question()->TotalPoint, G::Question()->ComboCounter, question);
}

void Tester::onQuizFinish(const ChapterQuiz* quiz, double points) {
    Log::Error("All Question Answered[Total : {}, Combo : {}, Final : {}] : {}, Rewards : {}",
               G::Question()->TotalPoint, G::Question()->ComboCounter, points, quiz->ID(), quiz->QuizRewards.size());
    for (const auto& reward : quiz->QuizRewards) Log::Error("Fetch reward : {}", reward);
    // The totals logged above belong to the manager and not to the quiz, so they are read before
    // this call moves it on.
    G::Question()->NextQuiz();
}

void Tester::onAllQuizFinished(const Chapter* chapter) {
    // The chapter may be null, in which case an empty name is logged.
    Log::Error("All Quiz finished... '{}'", chapter ? chapter->Name() : "");
}

void Tester::onEasterEggUnlocked(const EasterEgg* egg) {
    Log::Error("onEasterEggUnlocked : {}", egg);
    Log::Error("After[Key : {}, Money : {}", G::Player()->GetCurrencyValue(CurrencyType::Key),
               G::Player()->GetCurrencyValue(CurrencyType::Money));
}

void Tester::TestReward() {
    // Without a time travel item no reward is created at all.
    if (G::ActiveItem()->getTimeTravelActiveItem())
        RewardFactory::CreateReward(RewardType::TimeTravel, "23")->FetchReward();
}

void Tester::TestQuestion() {
    Chapter* chapter = G::Chapter()->CurrentChapter();
    // A missing chapter and an empty quiz list both end as a null quiz, so the one test below
    // covers both.
    ChapterQuiz* quiz = chapter ? chapter->QuizList.Head() : nullptr;
    if (!quiz) return;
    // StartQuiz is not told which quiz to start, so the list is put back to its head, the same
    // quiz that is checked for purchase below.
    chapter->QuizList.MoveFirst();
    Log::Error("{}", quiz->Questions.ToStringNodes());
    // The predicate matches a question that is still open, so a quiz left half done goes on from
    // there: with the first two answered, it matches the third.
    quiz->Questions.MoveTo([](const ChapterQuestion* question) { return !question->Answered(); });
    Log::Error("AFTER ##########\n{}\nQuestions : {}", chapter->QuizList.ToStringNodes(),
               quiz->Questions.ToStringNodes());
    // BuyQuiz runs only if the quiz is not yet bought, so it is not paid for twice. A purchase
    // that fails starts nothing.
    if (quiz->Bought() || G::Question()->BuyQuiz(quiz, false)) G::Question()->StartQuiz();
}

void Tester::TestSoundManager() {
    MusicManager* music = G::Music();
    Log::Error("{}", music->Albums.ToStringNodes());
    music->Play(2);
    Log::Error("{}", music->Albums.ToStringNodes());
    if (!music->CurrentMusic()) return;
    const std::string bgmName = music->CurrentMusic()->MusicName();
    Log::Error("Load audio clip '{}'", bgmName);
    // Read after Play(2), so the branch goes by what that call left playing. A source that plays
    // is stopped; a missing or silent one is started at lastPos.
    const AudioSource* source = G::Sound()->CurrentBGMSource();
    if (source && source->IsPlaying()) {
        G::Sound()->StopBGM(bgmName, 0);
    } else {
        G::Sound()->PlayBGM(bgmName, 0, lastPos);
    }
}

void Tester::TestCompleteChapter() { G::Chapter()->CompleteChapter(); }

void Tester::TestFinishChapter(int chapterID) {
    const Chapter* chapter = G::Chapter()->GetChapter(chapterID);
    if (!chapter) return;
    // The same chapter object is logged on both sides of FinishChapter, so the two blocks differ
    // by what that call changed.
    LogStatistic("Before", *chapter);
    G::Chapter()->FinishChapter(chapterID);
    LogStatistic("After", *chapter);
    const std::string collected = Format("{} of {}", chapter->NumOfCollectedInventory(), chapter->NumOfInventory());
    Log::Error("{}", collected);
    Log::Error("After.Reset : {}", collected);
}

void Tester::TestUnlockEpisode(int ID) {
    Episode* episode = G::Episode()->GetEpisode(ID);
    if (!episode) return Log::Error("Episode '{}' is NULL !!!", ID);
    // Unlockable is logged but not acted on. UnlockEpisode runs either way, so the log shows
    // whether the two agree.
    Log::Error("Episode.Unlockable({}) : {}", ID, G::Episode()->Unlockable(episode));
    Log::Error("Episode.Unlocked : {}", G::Episode()->UnlockEpisode(episode, 0, false));
}

void Tester::TestStartStory(int ID) {
    Story* story = FindStory(ID);
    if (!story) return;
    // The unlock comes before the start, but no result stops the next step: for a story that
    // cannot be unlocked the log still shows what StartStory answers.
    Log::Error("Story.Unlockable({}) : {}", ID, G::Story()->Unlockable(story));
    Log::Error("Story.Unlock : {}", G::Story()->UnlockStory(story));
    Log::Error("Story.Start : {}", G::Story()->StartStory(story));
}

void Tester::TestStoryRate(int ID, double rate) {
    if (const Story* story = FindStory(ID)) Log::Error("Rate Story Result : {}", G::Story()->Rate(story, rate));
}

void Tester::TestFetchStoryRate(int ID) {
    // The rate comes through the callback, which may run after this routine has returned. It
    // captures nothing, so it does not depend on the driver.
    G::Story()->FetchStoryRate(ID, [](const StoryRate& rate) { Log::Error("TESTER.OnUpdate : {}", rate); });
}

void Tester::TestCharacterRate(int characterID, double val) {
    Log::Error("CHARACTER RATE : {}", G::Character()->Rate(characterID, val));
}

void Tester::TestFetchCharacterRate(int characterID) {
    Log::Error("TestFetchCharacterRate : {}", characterID);
    G::Character()->FetchRateList(
        characterID, [](const CharacterRate& rate) { Log::Error("TestFetchCharacterRate completed : {}", rate); });
}

void Tester::TestCharacterVote(int characterID, int voteID, int numOfVote) {
    if (Character* character = G::Character()->GetCharacter(characterID)) character->Vote(voteID, numOfVote);
}

void Tester::TestFetchCharacterVote(int characterID, int voteID) {
    const Character* character = G::Character()->GetCharacter(characterID);
    if (!character) return;
    // This call takes no callback, so the next line shows the save as it stands when the call
    // returns.
    G::Character()->FetchCharacterVote();
    Log::Error("voteSave : {}", character->GetCharacterVoteSave(voteID));
}

void Tester::TestChapterCharacterVote(int characterID, int chapterID, int numOfVote) {
    if (Character* character = G::Character()->GetCharacter(characterID))
        character->VoteByChapter(chapterID, numOfVote);
}

void Tester::TestFetchChapterCharacterVote(int characterID, int chapterID) {
    // The character is looked up only to check the ID; the save is read from the user data by the
    // two IDs.
    if (!G::Character()->GetCharacter(characterID)) return;
    G::Character()->FetchChapterCharacterVote();
    Log::Error("chapterVoteSave : {}", G::Data()->UserData.GetChapterCharacterVoteSave(characterID, chapterID));
}

void Tester::TestActiveItem() {
    ActiveItemManager* items = G::ActiveItem();
    const ActiveItem* item = items->GetActiveItem(1);
    if (!item) return;
    // The order of the tests decides the step: a running item is stopped, one that is neither
    // running nor completed is activated, and a completed one is reset. From idle, the first call
    // activates and the second stops; the third resets if the item now counts as completed, and
    // otherwise activates it again.
    if (item->Activated()) {
        items->Stop(1);
        Log::Error("Stop ActiveItem");
    } else if (!item->Completed()) {
        items->Activate(1, false);
    } else {
        items->Reset(1);
        Log::Error("Reset ActiveItem");
    }
}

void Tester::TestBonusSubChapter() {
    const Chapter* chapter = G::Chapter()->GetChapter(1);
    const SubChapter* bonus = G::Chapter()->GetSubChapter(77);
    if (!chapter || !bonus) return;
    LogSubChapters(*chapter);
    Log::Error("Before : {}", bonus);
    // A bonus that is already unlocked is left alone, so a further run logs the list and the bonus
    // unchanged.
    if (!bonus->Unlocked()) G::Chapter()->UnlockBonusSubChapter(bonus->ID(), false);
    LogSubChapters(*chapter);
    Log::Error("After : {}", bonus);
}

}  // namespace narvelle
