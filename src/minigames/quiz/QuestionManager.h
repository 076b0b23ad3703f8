#pragma once

#include "core/G.h"
#include "core/collections/IndexedList.h"
#include "core/engine/AbstractEngine.h"
#include "core/time/Timer.h"
#include "minigames/quiz/QuizHelpItem.h"
#include "story/quiz/ChapterQuiz.h"

namespace narvelle {

class Chapter;

/// Builds the chapters' quizzes and runs one at a time: it shows a question, counts its time down, scores the answer
/// and pays the rewards. A listener may call back into it.
class QuestionManager : public AbstractEngine<QuestionManager> {
public:
    bool UseUpdate() const override { return true; }
    void PreInit() override;
    void InitializeEngine() override;
    void UpdateEngine() override;

    double Point() const { return _db.Point; }
    int MaxCombo() const { return _db.MaxCombo; }
    const std::vector<ChapterQuiz*>& ChapterQuizList() const { return _quizzes.All(); }
    const std::vector<ChapterQuestion*>& ChapterQuestions() const { return _questions.All(); }
    const std::vector<QuizHelpItem*>& HelpItems() const { return _helpItems.All(); }
    ChapterQuiz* GetChapterQuiz(int id) const { return _quizzes.Find(id); }
    ChapterQuestion* GetChapterQuestion(int id) const { return _questions.Find(id); }
    ChapterQuestionAnswer* GetChapterQuestionAnswer(int id) const { return _answers.Find(id); }
    QuizHelpItem* GetHelpItem(HelpItemType type) const { return _helpItems.Find(type); }
    /// The question on show, or else the one that the current chapter would begin with. Null when there is neither.
    ChapterQuestion* CurrentQuestion() const;

    void AddChapterQuiz(ChapterQuiz* quiz);
    void AddChapterQuestion(ChapterQuestion* question);

    bool BuyQuiz(ChapterQuiz* quiz, bool force);
    /// Starts the quiz under the chapter's cursor, by default the current chapter's. A completed one starts afresh,
    /// from its first question.
    void StartQuiz();
    void StartQuiz(Chapter* chapter);
    /// The last quiz of a chapter is followed by itself.
    void NextQuiz();
    void NextQuiz(Chapter* chapter);
    /// Ends the countdown. The next start goes on with the same question.
    void StopQuiz();
    /// Every call is scored and moves the quiz on, unless the question has timed out.
    void AnswerQuestion(ChapterQuestionAnswer* answer);
    void HideAnswer(ChapterQuestionAnswer* answer);
    bool UseHelpItem(HelpItemType type);
    void Reset(ChapterQuiz* quiz);
    void resetPoint();
    void doLog(const std::string& message) const;

    Event<ChapterQuiz*> OnQuizStarted;
    /// Its countdown starts right after.
    Event<ChapterQuestion*> OnQuestionShown;
    /// With the milliseconds that the answer took.
    Event<ChapterQuestion*, double> OnQuestionAnswered;
    Event<ChapterQuestionAnswer*> OnAnswerVisibilityChanged;
    /// With `TotalPoint`.
    Event<ChapterQuiz*, double> OnQuizFinish;
    /// The chapter is null when the content lacks it.
    Event<Chapter*> OnAllQuizFinished;
    /// The milliseconds elapsed and remaining.
    Event<double, double> OnCounting;
    Event<ChapterQuestion*> OnTimeOut;
    Event<const std::string&> OnError;

    /// These two run on from one quiz to the next; only replaying a completed quiz zeroes them.
    int ComboCounter = 0;
    double TotalPoint = 0;
    bool QuizStarted = false;
    narvelle::Timer Timer;

private:
    void BuildQuizzes();
    void BuildQuestions(ChapterQuiz* quiz);
    void BuildAnswers(ChapterQuestion* question);
    void ShowQuestion(ChapterQuiz* quiz);
    void ScoreCorrectAnswer(const ChapterQuestion* question);
    void TimeOut(ChapterQuestion* question);
    void MoveOn(const ChapterQuestion* question);
    void Finish(ChapterQuiz* quiz);
    void ReportError(const std::string& message);

    QuestionDB _db;
    IndexedList<ChapterQuestionAnswer> _answers;
    IndexedList<ChapterQuestion> _questions;
    IndexedList<ChapterQuiz> _quizzes;
    IndexedList<QuizHelpItem, HelpItemType> _helpItems;
    ChapterQuestion* _shownQuestion = nullptr;
};

}  // namespace narvelle
