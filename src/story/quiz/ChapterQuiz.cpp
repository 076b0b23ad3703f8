/*
 * Builds a quiz's rewards from its content row, pays them on request and tells whether its
 * questions are answered. Completion and purchase are written to the save record, while each
 * question keeps its own answer. The two fetch methods check neither Completed nor the answers, so
 * the caller decides when a payment is due.
 */
#include "story/quiz/ChapterQuiz.h"

#include "core/CDebug.h"
#include "core/G.h"
#include "core/collections/Listing.h"
#include "economy/PlayerManager.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

// The rewards are built from the parameter db, not from _db: members are initialized in the order
// of their declaration, and the private references come last.
ChapterQuiz::ChapterQuiz(const ChapterQuizDB& db, ChapterQuizSave& saveData)
    : QuizRewards(RewardFactory::CreateRewardsOfRow("ChapterQuizList", db.Id, db.QuizRewardTemplateId)),
      CheckPointReward(RewardFactory::CreateReward(db.CurrencyType, db.Price)),
      _db(db),
      _saveData(saveData) {}

void ChapterQuiz::OnBuy() { Log::Info("{} has Bought...", this); }

// True for a quiz without questions. A question that has no answers to offer keeps it false,
// because Answered needs at least one.
bool ChapterQuiz::HasAnswerAllQuestion() const {
    return std::ranges::all_of(Questions.ToList(), &ChapterQuestion::Answered);
}

// Bought and the rewards are left as they are.
void ChapterQuiz::Reset() {
    SetCompleted(false);
    for (ChapterQuestion* question : Questions.ToList()) question->Reset();
}

void ChapterQuiz::FetchQuizRewards(double multiplier) {
    CDebug::Log("Before.VadUzid : {}", G::Player()->VadUzid());
    FetchEach(QuizRewards, multiplier);
    CDebug::Log("After.VadUzid : {}", G::Player()->VadUzid());
}

void ChapterQuiz::FetchCheckPointReward(double multiplier) {
    CDebug::Log("Before.Money : {}", G::Player()->Money());
    // With a null reward only the two log lines are written.
    if (CheckPointReward) CheckPointReward->FetchReward(multiplier);
    CDebug::Log("After.Money : {}", G::Player()->Money());
}

std::string ChapterQuiz::ToString() const {
    return Format("ChapterQuiz #####\nChapterQuizDB : {}\nChapterQuizSave : {}\nQuestions[{}] : {}", _db, _saveData,
                  Questions.Count(), Listing(Questions.ToList()));
}

std::string ChapterQuiz::ToStringNode() const { return Format("{ _db : {}, _saveData : {}}", _db, _saveData); }

REFLECT(ChapterQuiz) {
    PROPERTIES(ID, Name, Difficult, ImageName, ChapterID, Price, CurrencyType, Bought, Completed, Prev, Next);
    FIELDS(QuizRewards, Questions, CheckPointReward);
    METHODS(HasAnswerAllQuestion, Reset, FetchQuizRewards, FetchCheckPointReward, ToString);
}

// Lists the members of the Questions field's type, for this one instantiation.
REFLECT(TreeObject<ChapterQuestion>) {
    PROPERTIES(Head, Current, Tail, Count);
    METHODS(GetNode);
}

}  // namespace narvelle
