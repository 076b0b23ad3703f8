/*
 * Shows the mini-game buttons that fit the current chapter and opens the chosen game. OnFrame
 * compares chapter ids and touches the buttons only on a change. The quiz button picks the quiz to
 * play, buys it where needed, and makes it current before switching the UI state.
 */
#include "minigames/MiniGameButtons.h"

#include "content/GameDBEngine.h"
#include "minigames/quiz/QuestionManager.h"
#include "platform/reflect/Reflect.h"
#include "story/ChapterManager.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"

namespace narvelle {

// No event tells of every change of the current chapter.
void MiniGameButtons::OnFrame() {
    const Chapter* chapter = G::Chapter()->CurrentChapter();
    const int chapterID = chapter ? chapter->ID() : 0;
    // Stores the new id and compares the old one in one step, so the resource lookup below does
    // not run every frame. An id of 0 stands for no chapter.
    if (std::exchange(_chapterID, chapterID) == chapterID) return;
    buttonQuiz->SetActive(chapter && chapter->QuizList.Head());
    buttonHiddenObject->SetActive(chapter && G::GameDB()->GetResource(G::UI()->currentChapterFilename()));
}

void MiniGameButtons::UI_ButtonQuizPressed() {
    Chapter* chapter = G::Chapter()->CurrentChapter();
    ChapterQuiz* quiz = chapter ? chapter->QuizList.Current() : nullptr;
    if (!quiz) return;
    // The chapter's quizzes take turns.
    if (quiz->Completed()) quiz = quiz->Next() ? static_cast<ChapterQuiz*>(quiz->Next()) : chapter->QuizList.Head();

    // Shared by the direct path and the popup's confirmation. A failed purchase leaves the current
    // quiz and the UI state unchanged.
    const Action play = Guard([chapter, quiz] {
        if (!quiz->Bought() && !G::Question()->BuyQuiz(quiz, false)) return;
        chapter->QuizList.SetCurrent(quiz);
        G::UI()->ChangeState(StateMenu::quiz);
    });
    // A quiz priced at 0 or less skips the offer but still goes through BuyQuiz inside play.
    if (quiz->Bought() || quiz->Price() <= 0) return play();
    G::Popup()->AddPopup(
        {.type = PopupType::Confirmation,
         .sDescription = Localize("Quiz_Offer", quiz->Name(), quiz->Price(), CurrencyName(quiz->CurrencyType())),
         .sOptionYES = Localize("Quiz_OfferYes"),
         .sOptionNO = Localize("Quiz_OfferNo"),
         .callback = play});
}

void MiniGameButtons::UI_ButtonHiddenObjectPressed() { G::UI()->ChangeState(StateMenu::hiddenObject); }

REFLECT(MiniGameButtons) {
    FIELDS(buttonQuiz, buttonHiddenObject);
    METHODS(UI_ButtonQuizPressed, UI_ButtonHiddenObjectPressed);
}

}  // namespace narvelle
