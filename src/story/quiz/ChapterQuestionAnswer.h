#pragma once

#include "content/records/QuizRecords.h"
#include "platform/base/Owner.h"

namespace narvelle {

/// One of the answers that a question offers.
class ChapterQuestionAnswer : public Owner {
public:
    explicit ChapterQuestionAnswer(const ChapterQuestionAnswerDB& db) : _db(db) {}

    int ID() const { return _db.Id; }
    const std::string& Name() const { return _db.Name; }
    const std::string& Answer() const { return _db.Answer; }
    int AnswerNumber() const { return _db.AnswerNumber; }
    bool CorrectAnswer() const { return _db.CorrectAnswer; }
    int ChapterQuestionID() const { return _db.ChapterQuestionId; }

    /// False once a help item has struck the answer out. Not saved.
    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    void Reset() { _visible = true; }
    std::string ToString() const;

private:
    const ChapterQuestionAnswerDB& _db;
    bool _visible = true;
};

}  // namespace narvelle
