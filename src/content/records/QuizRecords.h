/*
 * Holds the quiz rows, which refer to one another by number: an answer names its question, a
 * question its quiz, and a quiz its chapter. The save rows keep only the player's state, apart
 * from the content. A member takes part in reflection only when the BOOST_DESCRIBE_STRUCT list
 * after its struct names it too, so the two must change together.
 */
#pragma once

#include "content/records/CurrencyType.h"
#include "content/records/Record.h"

// The database and save rows of the quizzes.
namespace narvelle {

enum class QuizDifficult { None, Easy, Medium, Hard };
BOOST_DESCRIBE_ENUM(QuizDifficult, None, Easy, Medium, Hard)

/// How a quiz is scored.
struct QuestionDB : JsonRecord<QuestionDB> {
    double Point = 0;
    int MaxCombo = 0;
};
BOOST_DESCRIBE_STRUCT(QuestionDB, (), (Point, MaxCombo))

/// A quiz about a chapter.
struct ChapterQuizDB : JsonRecord<ChapterQuizDB> {
    int Id = 0;
    std::string Name;
    QuizDifficult Difficult = QuizDifficult::None;
    std::string ImageName;
    int QuizRewardTemplateId = 0;
    int ChapterId = 0;
    // Qualified because the member has the type's own name; a bare CurrencyType inside the struct
    // would mean the member.
    narvelle::CurrencyType CurrencyType = narvelle::CurrencyType::None;
    double Price = 0;
};
BOOST_DESCRIBE_STRUCT(ChapterQuizDB, (),
                      (Id, Name, Difficult, ImageName, QuizRewardTemplateId, ChapterId, CurrencyType, Price))

struct ChapterQuizSave : JsonRecord<ChapterQuizSave> {
    int Id = 0;
    bool Completed = false;
    bool Bought = false;
};
BOOST_DESCRIBE_STRUCT(ChapterQuizSave, (), (Id, Completed, Bought))

/// A question of a quiz.
struct ChapterQuestionDB : JsonRecord<ChapterQuestionDB> {
    int Id = 0;
    std::string Name;
    std::string Question;
    std::string ImageName;
    double Duration = 0;
    bool CheckPoint = false;
    int ChapterQuizId = 0;
};
BOOST_DESCRIBE_STRUCT(ChapterQuestionDB, (), (Id, Name, Question, ImageName, Duration, CheckPoint, ChapterQuizId))

struct ChapterQuestionSave : JsonRecord<ChapterQuestionSave> {
    int Id = 0;
    // Starts at 0 in a new row, before an answer is recorded.
    int ChapterQuestionAnswerId = 0;
};
BOOST_DESCRIBE_STRUCT(ChapterQuestionSave, (), (Id, ChapterQuestionAnswerId))

/// One of the answers that a question offers.
struct ChapterQuestionAnswerDB : JsonRecord<ChapterQuestionAnswerDB> {
    int Id = 0;
    std::string Name;
    std::string Answer;
    int AnswerNumber = 0;
    // Set per answer, so the row types themselves allow a question several correct answers, or
    // none.
    bool CorrectAnswer = false;
    int ChapterQuestionId = 0;
};
BOOST_DESCRIBE_STRUCT(ChapterQuestionAnswerDB, (), (Id, Name, Answer, AnswerNumber, CorrectAnswer, ChapterQuestionId))

}  // namespace narvelle
