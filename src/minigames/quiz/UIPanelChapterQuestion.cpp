/*
 * Plays a quiz from the events of the question manager. OnCreate subscribes to them and OnBegin
 * starts the quiz; each question shown then becomes currentQuestion, which UpdateUI draws. A press
 * goes through AnswerPressed to the manager, and the verdict appears when the manager reports the
 * answer back. _takesAnswer gates the presses, so that each showing of a question takes at most
 * one answer, and that only after its page has faded in.
 */
#include "minigames/quiz/UIPanelChapterQuestion.h"

#include "content/AssetBundleManager.h"
#include "core/CDebug.h"
#include "minigames/quiz/QuestionManager.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UIAnimation.h"

namespace narvelle {
namespace {

// How long a verdict stays before it starts to fade out.
constexpr float kVerdictSeconds = 1.5f;

// A question without an answer counts as not right, which the tally at the end relies on.
bool IsAnsweredRight(const ChapterQuestion* question) {
    const ChapterQuestionAnswer* answer = question->GetAnswer();
    return answer && answer->CorrectAnswer();
}

}  // namespace

void UIPanelChapterQuestion::OnCreate() {
    UIPanel::OnCreate();
    _poolButtonOption.Init("buttonAnswer", prefabButtonAnswer, containerButtonAnswer);
    QuestionManager* quiz = G::Question();
    quiz->OnQuestionShown.Subscribe(this, &UIPanelChapterQuestion::OnQuestionShown);
    // The lambda drops the event's second argument, which the verdict has no use for.
    quiz->OnQuestionAnswered.Subscribe(this,
                                       [this](const ChapterQuestion* asked, double) { OnQuestionAnswered(asked); });
    quiz->OnAnswerVisibilityChanged.Subscribe(this, &UIPanelChapterQuestion::HideStruckAnswers);
    quiz->OnCounting.Subscribe(this, &UIPanelChapterQuestion::OnCounting);
    quiz->OnTimeOut.Subscribe(this, [this] { ShowVerdict(Localize("Quiz_TimeOut"), colorWrong); });
    quiz->OnQuizFinish.Subscribe(this, &UIPanelChapterQuestion::OnQuizFinish);
}

void UIPanelChapterQuestion::OnBegin() {
    Show();
    G::Question()->StartQuiz();
}

void UIPanelChapterQuestion::OnRemoved() {
    _poolButtonOption.DestroyAll();
    G::Question()->StopQuiz();
}

// Fills the widgets before the base class shows them. Before the first question that means an
// empty question text and no answer buttons.
void UIPanelChapterQuestion::Show() {
    UpdateUI();
    UIPanel::Show();
}

// Without a current question only the question text and the buttons are cleared; title, number and
// points keep what they showed.
void UIPanelChapterQuestion::UpdateUI() {
    textQuestion->SetText("");
    _poolButtonOption.KillAll();
    if (!currentQuestion) return;
    textQuestion->SetText(currentQuestion->Question());
    CDebug::Log("QUESTION : {}", currentQuestion->Question());
    _poolButtonOption.Refill(currentQuestion->Answers(), [this](ButtonText* button, ChapterQuestionAnswer* answer) {
        button->ID = answer->ID();
        button->SetText(answer->Answer());
        // The handler reads the ID when the button is pressed, so a button reused for another
        // answer reports the new one.
        button->OnEventButtonPressed.Resubscribe(this, [this](ButtonText* pressed) { AnswerPressed(pressed->ID); });
    });
    // The answers may be redrawn after some were struck out, and those must not come back.
    HideStruckAnswers();

    const ChapterQuiz* quiz = G::Question()->GetChapterQuiz(currentQuestion->ChapterQuizID());
    textTitle->SetText(quiz->Name());
    textNumber->SetText(Localize("Quiz_Number", quiz->Questions.NodeNumber(currentQuestion), quiz->Questions.Count()));
    textPoints->SetText(Localize("Quiz_Points", G::Question()->TotalPoint));
}

// The ID is looked up among the current question's answers. One that matches none of them is
// ignored and leaves the gate open.
void UIPanelChapterQuestion::AnswerPressed(int answerId) {
    if (!_takesAnswer) return;
    const auto& answers = currentQuestion->Answers();
    const auto answer = std::ranges::find(answers, answerId, &ChapterQuestionAnswer::ID);
    if (answer == answers.end()) return;
    // Shut before the manager is told, so that another press finds it shut while the answer is
    // still being dealt with.
    _takesAnswer = false;
    G::Question()->AnswerQuestion(*answer);
}

void UIPanelChapterQuestion::UI_PressedClose() {
    if (isAnimating) return;
    _takesAnswer = false;
    // A fade that is still running would end by setting _takesAnswer again, after the quiz has
    // stopped.
    Tweens::KillAll(pageQuestion);
    G::Question()->StopQuiz();
    G::UI()->ChangeState(StateMenu::home);
}

void UIPanelChapterQuestion::OnQuestionShown(ChapterQuestion* question) {
    currentQuestion = question;
    UpdateUI();
    ShowPicture(question->ImageName());
    // The duration is in seconds and the countdown in milliseconds: 20 becomes 20,000, so the
    // label starts at 20 and the bar full without waiting for the first counting event.
    OnCounting(0, question->Duration() * 1000);
    pageResult->SetActive(false);
    // The new answers lie where the old ones did, so a double tap must not reach them.
    _takesAnswer = false;
    pageQuestion->SetInteractable(false);
    UIAnimation::ActivateAndFadeIn(pageQuestion, UIAnimation::DURATION_FADE, [this] {
        _takesAnswer = true;
        pageQuestion->SetInteractable(true);
    });
}

void UIPanelChapterQuestion::OnQuestionAnswered(const ChapterQuestion* question) {
    // From the second right answer in a row the text names the combo; a combo of 1 gets the plain
    // praise.
    const int combo = G::Question()->ComboCounter;
    if (!IsAnsweredRight(question)) return ShowVerdict(Localize("Quiz_Wrong"), colorWrong);
    ShowVerdict(Localize(combo > 1 ? "Quiz_Combo" : "Quiz_Right", combo), colorRight);
}

// With 5,800 ms gone and 14,200 left, the label rounds up to 15 and the bar stands at 14,200 /
// 20,000 = 0.71. Rounding up keeps the label above 0 until the time is out, and the test for
// remaining time avoids dividing 0 by 0.
void UIPanelChapterQuestion::OnCounting(double elapsed, double remaining) {
    textCountdown->SetText(FormatF(std::ceil(remaining / 1000)));
    imageCountdown->SetFillAmount(remaining > 0 ? static_cast<float>(remaining / (elapsed + remaining)) : 0);
    HideStruckAnswers();  // the fifty-fifty raises no event
}

void UIPanelChapterQuestion::OnQuizFinish(const ChapterQuiz* quiz, double points) {
    if (G::Question()->QuizStarted) return;  // an earlier listener has started the next one
    _takesAnswer = false;
    // Must come before the result is shown, or the end of the fade would open the gate behind it.
    Tweens::KillAll(pageQuestion);
    pageQuestion->SetActive(false);
    const std::vector<ChapterQuestion*> questions = quiz->Questions.ToList();
    textResultPoints->SetText(Localize("Quiz_Points", points));
    textResultAnswers->SetText(
        Localize("Quiz_RightAnswers", std::ranges::count_if(questions, IsAnsweredRight), questions.size()));
    UIAnimation::ActivateAndFadeIn(pageResult);
}

// Sets every visited button from its answer, so it can show as well as hide. Each of them must
// carry the ID of an answer that the manager knows.
void UIPanelChapterQuestion::HideStruckAnswers() {
    _poolButtonOption.Iterate(
        [](ButtonText* button) { button->SetActive(G::Question()->GetChapterQuestionAnswer(button->ID)->Visible()); },
        true);
}

// An empty name leaves the old picture in place. The exchange stores the new name and compares the
// previous one, so the same name twice in a row is fetched once.
void UIPanelChapterQuestion::ShowPicture(const std::string& name) {
    if (name.empty() || std::exchange(_pictureName, name) == name) return;
    G::AssetBundle()->FetchSprite(name, Guard([this, name](SpritePtr sprite) {
                                      // Fetches may finish out of order: when B was asked for
                                      // after A, a late A no longer matches and is dropped.
                                      if (sprite && name == _pictureName) imagePicture->SetSprite(std::move(sprite));
                                  }));
}

void UIPanelChapterQuestion::ShowVerdict(std::string text, Color color) {
    // The previous verdict's fade would otherwise go on and take the new text with it.
    Tweens::KillAll(textVerdict);
    textVerdict->SetText(std::move(text));
    textVerdict->SetColor(color);
    Tweens::Fade(textVerdict, 0, UIAnimation::DURATION_FADE).SetDelay(kVerdictSeconds);
}

// The widgets, the prefab and the colours are assigned nowhere in the class, and a member renamed
// in the header must be renamed here too.
REFLECT(UIPanelChapterQuestion, UIPanel) {
    FIELDS(imagePicture, textTitle, pageQuestion, textNumber, textPoints, textQuestion, textCountdown, imageCountdown);
    FIELDS(containerButtonAnswer, textVerdict, pageResult, textResultPoints, textResultAnswers);
    FIELDS(prefabButtonAnswer, colorRight, colorWrong);
    METHODS(UI_PressedClose);
}

}  // namespace narvelle
