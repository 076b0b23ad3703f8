/*
 * Finds the answer that the player gave, clears it for a new try and prints the question. The save
 * record holds only the answer's id; the time-out flag lives in memory and the answers are
 * borrowed pointers.
 */
#include "story/quiz/ChapterQuestion.h"

#include "core/collections/Listing.h"
#include "platform/reflect/Reflect.h"
#include "story/Lists.h"

namespace narvelle {

ChapterQuestionAnswer* ChapterQuestion::GetAnswer() const {
    // Answered tests only for an id above 0, so an answered question can still give null here.
    return Answered() ? FindByID(_answers, ChapterQuestionAnswerID()) : nullptr;
}

void ChapterQuestion::Reset() {
    SetChapterQuestionAnswerID(0);
    _timeIsOut = false;
    // Makes answers that were struck out visible again.
    for (ChapterQuestionAnswer* answer : _answers) answer->Reset();
}

std::string ChapterQuestion::ToString() const {
    return Format("ChapterQuestion #####\nChapterQuestionDB : {}\nChapterQuestionSave : {}\nAnswers : {}", _db,
                  _saveData, Listing(_answers));
}

std::string ChapterQuestion::ToStringNode() const { return Format("{ _db : {}, _saveData : {}}", _db, _saveData); }

REFLECT(ChapterQuestion) {
    PROPERTIES(ID, Name, Question, ImageName, Duration, CheckPoint, ChapterQuizID, Answers, ChapterQuestionAnswerID,
               Answered, TimeIsOut, Prev, Next);
    METHODS(GetAnswer, Reset, ToString);
}

}  // namespace narvelle
