/*
 * Holds the state of a panel that reacts to the question manager. The private handlers take its
 * events, currentQuestion is what they and the drawing methods share, and reflection reaches the
 * private widgets through the friend declaration.
 */
#pragma once

#include "core/collections/ObjectPool.h"
#include "platform/widgets/Image.h"
#include "ui/framework/UIPanel.h"
#include "ui/widgets/ButtonText.h"

namespace narvelle {

class ChapterQuestion;
class ChapterQuiz;

/// Plays the current chapter's quiz: the question on show with its answers and its countdown, and at the end the score.
class UIPanelChapterQuestion : public UIPanel {
public:
    void OnCreate() override;
    void OnBegin() override;
    void OnRemoved() override;
    void Show() override;
    void UpdateUI() override;

    void AnswerPressed(int answerId);
    void UI_PressedClose();

private:
    friend Reflection<UIPanelChapterQuestion>;

    void OnQuestionShown(ChapterQuestion* question);
    void OnQuestionAnswered(const ChapterQuestion* question);
    // Both are in milliseconds, and their sum is the question's whole time.
    void OnCounting(double elapsed, double remaining);
    void OnQuizFinish(const ChapterQuiz* quiz, double points);
    void HideStruckAnswers();
    void ShowPicture(const std::string& name);
    void ShowVerdict(std::string text, Color color);

    Handle<Image> imagePicture;
    Handle<Label> textTitle;
    Handle<CanvasGroup> pageQuestion;
    Handle<Label> textNumber;
    Handle<Label> textPoints;
    Handle<Label> textQuestion;
    Handle<Label> textCountdown;
    Handle<Image> imageCountdown;
    Handle<SceneObject> containerButtonAnswer;
    Handle<Label> textVerdict;
    Handle<CanvasGroup> pageResult;
    Handle<Label> textResultPoints;
    Handle<Label> textResultAnswers;
    TemplatePtr prefabButtonAnswer;
    Color colorRight;
    Color colorWrong;

    // Not owned. Null until the first question is shown, and kept after the quiz has ended.
    ChapterQuestion* currentQuestion = nullptr;
    ObjectPool<ButtonText> _poolButtonOption;
    // The picture asked for last, whether or not it has arrived.
    std::string _pictureName;
    // True from the end of a question's fade-in until an answer, the next question, a press on
    // close or the end of the quiz.
    bool _takesAnswer = false;
};

}  // namespace narvelle
