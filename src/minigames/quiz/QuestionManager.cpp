/*
 * Joins the quiz content with the player's saves and drives a quiz from question to question.
 * StartQuiz leads to ShowQuestion, which starts the timer; then either AnswerQuestion or, through
 * UpdateEngine, TimeOut ends the question. Both go through MoveOn, which shows the next question
 * or calls Finish. The question lists' cursors, _shownQuestion and Timer hold the progress between
 * calls. Events are raised in the middle of these steps, so state that a listener may read or
 * change is set before the event.
 */
#include "minigames/quiz/QuestionManager.h"

#include "content/DataManager.h"
#include "content/GameDBEngine.h"
#include "core/Accessor.h"
#include "core/CDebug.h"
#include "core/MathUtil.h"
#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"
#include "story/ChapterManager.h"

namespace narvelle {

G_ACCESSOR(Question, QuestionManager);

void QuestionManager::PreInit() {
    // The quizzes are attached to chapters while they are built, so the chapters must be there
    // first.
    InitializeAfter(G::Chapter());
    AbstractEngine::PreInit();
}

void QuestionManager::InitializeEngine() {
    if (!CanInitialize()) return;
    _db = G::GameDB()->DB()->Question;
    CDebug::Log("QuestionManager Initialized...");
    BuildQuizzes();
    _helpItems.Add(HelpItemType::FiftyFifty, std::make_unique<FiftyQuizHelpItem>("HI001", 2));
    _helpItems.Add(HelpItemType::AskFriend, std::make_unique<AskFriendQuizHelpItem>("HI002", 1));
    for (const QuizHelpItem* item : _helpItems) CDebug::Log("{}", item);
    AbstractEngine::InitializeEngine();
}

void QuestionManager::BuildQuizzes() {
    for (const ChapterQuizDB& row : G::GameDB()->DB()->ChapterQuizList) {
        // The save record is dereferenced unchecked, so the lookup must give one for every row,
        // including quizzes never played.
        ChapterQuiz* quiz = _quizzes.Emplace(row.Id, row, *G::Data()->UserData.GetChapterQuizSave(row.Id));
        AddChapterQuiz(quiz);
        // Needs the quiz to be in _quizzes already, because AddChapterQuestion looks it up there
        // by id.
        BuildQuestions(quiz);
        CDebug::Log("{}", quiz);
    }
    CDebug::Log("ChapterQuizList : {}", ChapterQuizList().size());
    // Waits until every row is in, as any of them may add to any chapter. The cursor is sent to a
    // quiz that is still to be completed.
    for (Chapter* chapter : G::Chapter()->Chapters())
        chapter->QuizList.MoveTo([](const ChapterQuiz* quiz) { return !quiz->Completed(); });
}

void QuestionManager::BuildQuestions(ChapterQuiz* quiz) {
    for (const ChapterQuestionDB& row : G::GameDB()->DB()->ChapterQuestions) {
        if (row.ChapterQuizId != quiz->ID()) continue;
        ChapterQuestion* question =
            _questions.Emplace(row.Id, row, *G::Data()->UserData.GetChapterQuestionSave(row.Id));
        AddChapterQuestion(question);
        BuildAnswers(question);
    }
    // Lets a half-played quiz resume at a question without an answer.
    quiz->Questions.MoveTo([](const ChapterQuestion* question) { return !question->Answered(); });
}

void QuestionManager::BuildAnswers(ChapterQuestion* question) {
    for (const ChapterQuestionAnswerDB& row : G::GameDB()->DB()->ChapterQuestionAnswers) {
        if (row.ChapterQuestionId == question->ID()) question->AddAnswer(_answers.Emplace(row.Id, row));
    }
}

void QuestionManager::AddChapterQuiz(ChapterQuiz* quiz) {
    // A quiz whose chapter is not found stays in _quizzes and can be looked up by id, but is in no
    // chapter's list.
    if (Chapter* chapter = G::Chapter()->GetChapter(quiz->ChapterID())) chapter->AddQuiz(quiz);
}

void QuestionManager::AddChapterQuestion(ChapterQuestion* question) {
    if (ChapterQuiz* quiz = GetChapterQuiz(question->ChapterQuizID())) quiz->AddQuestion(question);
}

ChapterQuestion* QuestionManager::CurrentQuestion() const {
    if (_shownQuestion) return _shownQuestion;
    const Chapter* chapter = G::Chapter()->CurrentChapter();
    const ChapterQuiz* quiz = chapter ? chapter->QuizList.Current() : nullptr;
    return quiz ? quiz->Questions.Current() : nullptr;
}

bool QuestionManager::BuyQuiz(ChapterQuiz* quiz, bool force) { return G::Player()->Purchase(quiz, force); }

void QuestionManager::StartQuiz() { StartQuiz(G::Chapter()->CurrentChapter()); }

void QuestionManager::StartQuiz(Chapter* chapter) {
    if (!chapter) return;
    ChapterQuiz* quiz = chapter->QuizList.Current();
    // Refusals reach the caller only through the log and OnError, since starting returns nothing.
    if (!quiz) return ReportError("No Quiz found !!!");
    if (!quiz->Bought()) return ReportError(Format("Quiz '{}' has not been bought !!!", quiz->Name()));
    if (quiz->Completed()) {
        Reset(quiz);
        // After a restart the cursor rests on a question that had timed out, which is not where a replay begins.
        quiz->Questions.MoveFirst();
    }
    // Set before the event, so that listeners already see the quiz as running. The question
    // follows the event, so they can prepare for it.
    QuizStarted = true;
    OnQuizStarted.Raise(quiz);
    ShowQuestion(quiz);
}

void QuestionManager::NextQuiz() { NextQuiz(G::Chapter()->CurrentChapter()); }

void QuestionManager::NextQuiz(Chapter* chapter) {
    if (!chapter) return;
    chapter->QuizList.MoveNext();
    StartQuiz(chapter);
}

void QuestionManager::StopQuiz() {
    Timer.Reset();
    // With no shown question, CurrentQuestion falls back to the cursor, which is left where it
    // was.
    _shownQuestion = nullptr;
    QuizStarted = false;
}

void QuestionManager::ShowQuestion(ChapterQuiz* quiz) {
    ChapterQuestion* question = quiz->Questions.Current();
    if (!question) return ReportError("No Question found !!!");
    // Set before the event, so that CurrentQuestion gives this question to the listeners.
    _shownQuestion = question;
    OnQuestionShown.Raise(question);
    // A listener may have answered it already.
    if (_shownQuestion == question) Timer.Start(question->Duration());
}

void QuestionManager::AnswerQuestion(ChapterQuestionAnswer* answer) {
    ChapterQuestion* question = answer ? GetChapterQuestion(answer->ChapterQuestionID()) : nullptr;
    // Ignores a null answer, one whose question is unknown, and one that comes after the time ran
    // out.
    if (!question || question->TimeIsOut()) return;
    question->SetChapterQuestionAnswerID(answer->ID());
    if (answer->CorrectAnswer()) {
        ScoreCorrectAnswer(question);
    } else {
        ComboCounter = 0;
    }
    // The elapsed time must be read before MoveOn, which restarts or resets the timer.
    OnQuestionAnswered.Raise(question, Timer.TimeElapsed().TotalMilliseconds());
    MoveOn(question);
}

void QuestionManager::ScoreCorrectAnswer(const ChapterQuestion* question) {
    // Raised before scoring, so the first correct answer after a miss counts as 1, the next as 2,
    // and so on up to MaxCombo.
    if (ComboCounter < MaxCombo()) ++ComboCounter;
    CDebug::Log("Before.TotalPoint : {}", TotalPoint);
    TotalPoint += MathUtil::ArithSeq(Point(), 2 * Point(), ComboCounter);
    CDebug::Log("After.TotalPoint : {}", TotalPoint);
    ChapterQuiz* quiz = GetChapterQuiz(question->ChapterQuizID());
    // A checkpoint pays only for a correct answer; a wrong one or a timeout never gets here.
    if (quiz && question->CheckPoint()) quiz->FetchCheckPointReward(1);
}

void QuestionManager::UpdateEngine() {
    const TimerState state = Timer.State();
    if (state == TimerState::None) return;
    CDebug::Log("{}", Timer);
    if (state == TimerState::Started) {
        // Raised on each update while the countdown runs, so listeners should be quick.
        OnCounting.Raise(Timer.TimeElapsed().TotalMilliseconds(), Timer.TimeRemaining().TotalMilliseconds());
    } else if (state == TimerState::Finished && _shownQuestion) {
        TimeOut(_shownQuestion);
    }
}

void QuestionManager::TimeOut(ChapterQuestion* question) {
    ComboCounter = 0;
    // Marked before the event, so that a listener answering now is turned away by AnswerQuestion.
    // Otherwise the quiz would move on twice for one question.
    question->SetTimeIsOut(true);
    OnTimeOut.Raise(question);
    MoveOn(question);
}

void QuestionManager::MoveOn(const ChapterQuestion* question) {
    ChapterQuiz* quiz = GetChapterQuiz(question->ChapterQuizID());
    if (!quiz) return;
    if (!question->Next()) return Finish(quiz);
    // The cursor must move first, because ShowQuestion takes whatever question it rests on.
    quiz->Questions.MoveNext();
    ShowQuestion(quiz);
}

void QuestionManager::Finish(ChapterQuiz* quiz) {
    CDebug::Log("reach last question ...");
    // TotalPoint may include points from earlier quizzes, as it is not zeroed between them.
    quiz->FetchQuizRewards(TotalPoint);
    quiz->Questions.MoveFirst();
    quiz->SetCompleted(true);
    // Comes before OnQuizFinish. A listener may start the next quiz from that event, and stopping
    // afterwards would end the new one.
    StopQuiz();
    OnQuizFinish.Raise(quiz, TotalPoint);
    Chapter* chapter = G::Chapter()->GetChapter(quiz->ChapterID());
    // Raised after OnQuizFinish, when no quiz follows this one or its chapter can't be found.
    if (!chapter || !quiz->Next()) OnAllQuizFinished.Raise(chapter);
}

void QuestionManager::HideAnswer(ChapterQuestionAnswer* answer) {
    // An answer already hidden raises no second event.
    if (!answer->Visible()) return;
    answer->SetVisible(false);
    OnAnswerVisibilityChanged.Raise(answer);
}

bool QuestionManager::UseHelpItem(HelpItemType type) {
    // Uses one from the stock; false means that the item refused and the stock is unchanged.
    if (QuizHelpItem* item = GetHelpItem(type)) return item->Use();
    Log::Error("Item '{}' not found !!!", type);
    return false;
}

void QuestionManager::Reset(ChapterQuiz* quiz) {
    // Clears the quiz's own progress, then the shared points and timer. The quiz is not started;
    // that is left to the caller.
    quiz->Reset();
    resetPoint();
    Timer.Reset();
}

void QuestionManager::resetPoint() {
    ComboCounter = 0;
    TotalPoint = 0;
}

void QuestionManager::doLog(const std::string& message) const { CDebug::LogError("{}", message); }

void QuestionManager::ReportError(const std::string& message) {
    Log::Error("{}", message);
    OnError.Raise(message);
}

REFLECT(QuestionManager) {
    PROPERTIES(Initialized, Started, Paused, Point, MaxCombo, ChapterQuizList, ChapterQuestions, HelpItems);
    FIELDS(ComboCounter, TotalPoint, QuizStarted);
    METHODS(GetChapterQuiz, GetChapterQuestion, GetChapterQuestionAnswer, GetHelpItem, UseHelpItem);
}

}  // namespace narvelle
