#pragma once

#include "core/collections/TreeObject.h"
#include "story/quiz/ChapterQuestionAnswer.h"

namespace narvelle {

/// A question of a quiz with the answer that the player gave. The quiz engine owns it and its answers.
class ChapterQuestion : public Owner, public ITreeNode {
public:
    ChapterQuestion(const ChapterQuestionDB& db, ChapterQuestionSave& saveData) : _db(db), _saveData(saveData) {}

    int ID() const override { return _db.Id; }
    const std::string& Name() const { return _db.Name; }
    const std::string& Question() const { return _db.Question; }
    const std::string& ImageName() const { return _db.ImageName; }
    /// Seconds allowed to answer.
    double Duration() const { return _db.Duration; }
    bool CheckPoint() const { return _db.CheckPoint; }
    int ChapterQuizID() const { return _db.ChapterQuizId; }

    /// In table order.
    const std::vector<ChapterQuestionAnswer*>& Answers() const { return _answers; }
    void AddAnswer(ChapterQuestionAnswer* answer) { _answers.push_back(answer); }
    void ClearAnswer() { _answers.clear(); }

    /// The answer given; 0 is none.
    int ChapterQuestionAnswerID() const { return _saveData.ChapterQuestionAnswerId; }
    void SetChapterQuestionAnswerID(int id) { _saveData.ChapterQuestionAnswerId = id; }
    bool Answered() const { return !_answers.empty() && ChapterQuestionAnswerID() > 0; }
    /// Null when none was given, or when the content no longer has it.
    ChapterQuestionAnswer* GetAnswer() const;
    /// Not saved.
    bool TimeIsOut() const { return _timeIsOut; }
    void SetTimeIsOut(bool timeIsOut) { _timeIsOut = timeIsOut; }
    void Reset();

    std::string ToString() const;
    std::string ToStringNode() const override;

private:
    const ChapterQuestionDB& _db;
    ChapterQuestionSave& _saveData;
    std::vector<ChapterQuestionAnswer*> _answers;
    bool _timeIsOut = false;
};

}  // namespace narvelle
