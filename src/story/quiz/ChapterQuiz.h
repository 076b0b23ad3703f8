#pragma once

#include "economy/IPurchasable.h"
#include "economy/rewards/Reward.h"
#include "story/quiz/ChapterQuestion.h"

namespace narvelle {

/// A quiz about a chapter: a cursor over its questions, a price and rewards. The quiz engine owns it.
class ChapterQuiz : public Owner, public ITreeNode, public IPurchasable {
public:
    ChapterQuiz(const ChapterQuizDB& db, ChapterQuizSave& saveData);

    int ID() const override { return _db.Id; }
    std::string Name() const override { return _db.Name; }
    QuizDifficult Difficult() const { return _db.Difficult; }
    const std::string& ImageName() const { return _db.ImageName; }
    int ChapterID() const { return _db.ChapterId; }

    double Price() const override { return _db.Price; }
    narvelle::CurrencyType CurrencyType() const override { return _db.CurrencyType; }
    bool Bought() const override { return _saveData.Bought; }
    void SetBought(bool bought) override { _saveData.Bought = bought; }
    void OnBuy() override;

    void AddQuestion(ChapterQuestion* question) { Questions.AddNode(question); }
    void ClearQuestions() { Questions.Clear(); }
    bool HasAnswerAllQuestion() const;
    bool Completed() const { return _saveData.Completed; }
    void SetCompleted(bool completed) { _saveData.Completed = completed; }
    /// Forgets the answers; the cursor stays where it is.
    void Reset();

    void FetchQuizRewards(double multiplier);
    void FetchCheckPointReward(double multiplier);

    std::string ToString() const;
    std::string ToStringNode() const override;

    /// They pay once in a run of the game.
    RewardList QuizRewards;
    TreeObject<ChapterQuestion> Questions;
    /// The quiz's price, paid for every correct check-point answer. Null for a currency without a balance.
    std::shared_ptr<Reward> CheckPointReward;

private:
    const ChapterQuizDB& _db;
    ChapterQuizSave& _saveData;
};

}  // namespace narvelle
