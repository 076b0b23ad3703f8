/*
 * Runs quizzes through QuestionManager, with scripted answers or by letting the clock run out, and
 * checks points, rewards, errors and help items. The fixture's constructor fills the database
 * tables, and tests add further questions before Start, which boots the game, buys the listed
 * quizzes and starts the first. From then on Reply and the app's clock move the quiz from question
 * to question. A quiz has to be bought before it can start.
 */
#include "devtools/Tester.h"
#include "minigames/quiz/QuestionManager.h"
#include "support/StoryTest.h"

namespace narvelle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Chapter 1 has quiz 1 with the questions 11 to 16, of which 12 is a check point, and quiz 2 with question 21.
class QuizTest : public StoryTest {
protected:
    // With these settings, right answers in a row bring 10, 20 and then 30 points each, and a
    // wrong one sends the next back to 10.
    QuizTest() {
        db.Question.Point = 10;
        db.Question.MaxCombo = 3;
        db.RewardTemplates.Add({.Id = 90, .ValueType = RewardType::VadUzid, .Value = 2});
        db.ChapterQuizList.Add({.Id = 1,
                                .Name = "First",
                                .QuizRewardTemplateId = 90,
                                .ChapterId = 1,
                                .CurrencyType = CurrencyType::Money,
                                .Price = 7});
        db.ChapterQuizList.Add({.Id = 2, .Name = "Second", .ChapterId = 1});
        // 16 goes in first, yet the tests expect 11 to be asked first, so the order of asking must
        // not follow the order of insertion.
        for (const int id : {16, 11, 12, 13, 14, 15}) AddQuestion(id);
    }

    /// The answers' ids are ten times the question's plus their position; the right ones come first.
    void AddQuestion(int id, int answers = 4, int right = 1) {
        // The tens digit picks the quiz: 12 belongs to quiz 1 and 21 to quiz 2.
        db.ChapterQuestions.Add({.Id = id, .Duration = 10, .CheckPoint = id == 12, .ChapterQuizId = id / 10});
        for (int i = 0; i < answers; ++i)
            db.ChapterQuestionAnswers.Add({.Id = id * 10 + i, .CorrectAnswer = i < right, .ChapterQuestionId = id});
    }

    void BootWithoutDriver() {
        Boot();
        Tester::Instance()->Object()->Destroy();
        app->RunFrames();
        G::Chapter()->SetCurrentChapter(GetChapter(1));
    }

    void Start() {
        BootWithoutDriver();
        for (ChapterQuiz* quiz : Quiz().ChapterQuizList()) Quiz().BuyQuiz(quiz, true);
        Quiz().StartQuiz();
    }

    static QuestionManager& Quiz() { return *G::Question(); }
    // Index 1 is a wrong answer only where a question has a single right one.
    static void Reply(bool right) { Quiz().AnswerQuestion(Quiz().CurrentQuestion()->Answers()[right ? 0 : 1]); }
    static int Stock() { return Quiz().GetHelpItem(HelpItemType::FiftyFifty)->Num; }
};

TEST_F(QuizTest, ScoresCombosPaysOnceAndCarriesThePointsIntoTheNextQuiz) {
    AddQuestion(21);
    Start();
    int allFinished = 0;
    Quiz().OnAllQuizFinished.Subscribe(this, [&] { ++allFinished; });
    const double money = G::Player()->Money();
    const double gems = G::Player()->VadUzid();
    std::vector<double> totals;
    // These add 10, 20, 30, 30, 0 and 10. The 200 gems expected below equal the 100 points times
    // the template's Value of 2.
    for (const bool right : {true, true, true, true, false, true}) {
        Reply(right);
        totals.push_back(Quiz().TotalPoint);
    }
    EXPECT_THAT(totals, ElementsAre(10, 30, 60, 90, 90, 100));
    EXPECT_EQ(G::Player()->Money(), money + 7);
    EXPECT_EQ(G::Player()->VadUzid(), gems + 200);
    EXPECT_FALSE(Quiz().QuizStarted);
    EXPECT_EQ(allFinished, 0);

    // The last answer was right, so the combo carries over into quiz 2 and this reply brings 20:
    // 100 + 20 = 120.
    Quiz().NextQuiz();
    Reply(true);
    EXPECT_EQ(Quiz().TotalPoint, 120);
    EXPECT_EQ(allFinished, 1);

    // A replay starts from zero with its answers cleared, and finishing it pays no second reward.
    GetChapter(1)->QuizList.MoveFirst();
    Quiz().StartQuiz();
    EXPECT_EQ(Quiz().TotalPoint, 0);
    EXPECT_FALSE(Quiz().GetChapterQuestion(13)->Answered());
    for (int i = 0; i < 6; ++i) Reply(true);
    EXPECT_EQ(G::Player()->VadUzid(), gems + 200);
}

TEST_F(QuizTest, RefusesWhatCannotStart) {
    BootWithoutDriver();
    std::vector<std::string> errors;
    Quiz().OnError.Subscribe(this, [&](const std::string& error) { errors.push_back(error); });
    Quiz().StartQuiz(GetChapter(2));
    Quiz().StartQuiz();
    EXPECT_FALSE(Quiz().QuizStarted);
    // Quiz 2 is bought but has no questions in this test, which gives the third error.
    Quiz().BuyQuiz(Quiz().GetChapterQuiz(2), true);
    Quiz().NextQuiz();
    EXPECT_THAT(errors,
                ElementsAre("No Quiz found !!!", "Quiz 'First' has not been bought !!!", "No Question found !!!"));
}

TEST_F(QuizTest, ATimeOutActsOnTheRunningQuizWhateverTheCurrentChapter) {
    Start();
    Reply(true);
    G::Chapter()->SetCurrentChapter(nullptr);
    // Question 12 lasts 10 seconds and times out while no current chapter is set. The right answer
    // to it, 120, comes too late below and adds nothing.
    app->RunSeconds(10.5);
    EXPECT_EQ(Quiz().ComboCounter, 0);
    EXPECT_EQ(Quiz().CurrentQuestion()->ID(), 13);

    Quiz().AnswerQuestion(Quiz().GetChapterQuestionAnswer(120));
    EXPECT_EQ(Quiz().TotalPoint, 10);
    // Long enough for questions 13 to 16 to time out at 10 seconds each.
    app->RunSeconds(42);
    EXPECT_TRUE(Quiz().GetChapterQuiz(1)->Completed());

    EXPECT_FALSE(Quiz().UseHelpItem(HelpItemType::FiftyFifty));
    EXPECT_EQ(Stock(), 2);
}

TEST_F(QuizTest, AReplayAfterARestartBeginsAtTheFirstQuestion) {
    Start();
    Reply(true);
    app->RunSeconds(10.5);
    for (int i = 0; i < 4; ++i) Reply(true);
    ASSERT_TRUE(Quiz().GetChapterQuiz(1)->Completed());

    Restart();
    // The restart brings the Tester back, so it has to go again before the quiz is played by hand.
    Tester::Instance()->Object()->Destroy();
    app->RunFrames();
    G::Chapter()->SetCurrentChapter(GetChapter(1));
    GetChapter(1)->QuizList.MoveFirst();
    Quiz().StartQuiz();
    EXPECT_EQ(Quiz().CurrentQuestion()->ID(), 11);
    for (int i = 0; i < 6; ++i) Reply(true);
    EXPECT_EQ(Quiz().TotalPoint, 10 + 20 + 30 + 30 + 30 + 30);
}

TEST_F(QuizTest, FiftyFiftyHidesOnlyWrongAnswers) {
    struct Case {
        int Answers, Right, Hidden;
    };
    // Hidden is the smaller of two numbers, the wrong answers and the answers beyond two: 6
    // answers with 4 right hide min(2, 4) = 2.
    const std::vector<Case> cases{{4, 1, 2}, {3, 1, 1}, {2, 1, 0}, {4, 2, 2}, {6, 4, 2}};
    int id = 21;
    for (const Case& each : cases) AddQuestion(id++, each.Answers, each.Right);
    Start();
    Quiz().NextQuiz();
    for (const Case& each : cases) {
        // Refilled for each case, so that a stock of 1 afterwards means that one use was charged
        // and the refused second use was free.
        Quiz().GetHelpItem(HelpItemType::FiftyFifty)->Num = 2;
        EXPECT_EQ(Quiz().UseHelpItem(HelpItemType::FiftyFifty), each.Hidden > 0);
        EXPECT_FALSE(Quiz().UseHelpItem(HelpItemType::FiftyFifty));
        EXPECT_EQ(Stock(), each.Hidden > 0 ? 1 : 2);
        const auto& answers = Quiz().CurrentQuestion()->Answers();
        EXPECT_EQ(CountIf(answers, [](auto* answer) { return !answer->Visible(); }), each.Hidden);
        EXPECT_EQ(CountIf(answers, [](auto* answer) { return answer->Visible() && answer->CorrectAnswer(); }),
                  each.Right);
        Reply(true);
    }
}

TEST_F(QuizTest, HelpRunsOut) {
    Start();
    // The stock begins at 2 and a question takes this help only once, hence the Reply after each
    // use.
    for (const bool helps : {true, true, false}) {
        EXPECT_EQ(Quiz().UseHelpItem(HelpItemType::FiftyFifty), helps);
        Reply(true);
    }
    EXPECT_THAT(LogText(), HasSubstr("Item 'QuizHelp' out of stock !!!"));
    EXPECT_FALSE(Quiz().UseHelpItem(HelpItemType::AskFriend));
    EXPECT_EQ(Quiz().GetHelpItem(HelpItemType::AskFriend)->ToString(),
              R"(HI002-AskFriend {"Type":"QuizHelp","Name":"QuizHelp","ImageName":"quizhelp-image","Num":"1"})");
}

}  // namespace
}  // namespace narvelle
