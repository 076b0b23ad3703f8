/*
 * Prints an answer's content record and lists its members for reflection; the printed text leaves
 * out the visible flag.
 */
#include "story/quiz/ChapterQuestionAnswer.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

std::string ChapterQuestionAnswer::ToString() const {
    return Format("ChapterQuestionAnswer #####\nChapterQuestionAnswerDB : {}", _db);
}

REFLECT(ChapterQuestionAnswer) {
    PROPERTIES(ID, Name, Answer, AnswerNumber, CorrectAnswer, ChapterQuestionID, Visible);
    METHODS(Reset, ToString);
}

}  // namespace narvelle
