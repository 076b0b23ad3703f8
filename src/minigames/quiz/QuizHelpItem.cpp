/*
 * Gives the quiz help items their effects. The fifty-fifty item takes the current question from
 * QuestionManager and hides randomly drawn wrong answers. Returning false from useItem makes
 * ConsumableItem::Use keep the stock.
 */
#include "minigames/quiz/QuizHelpItem.h"

#include "minigames/quiz/QuestionManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

std::string QuizHelpItem::ToString() const { return Format("{}-{} {}", ID, SubType, ConsumableItem::ToString()); }

bool FiftyQuizHelpItem::useItem(int /*num*/) {
    const ChapterQuestion* question = G::Question()->CurrentQuestion();
    if (!question) return false;

    // A copy, so that erasing from it leaves the question's own answers alone.
    std::vector<ChapterQuestionAnswer*> available = question->Answers();
    std::erase_if(available, [](const auto* answer) { return answer->CorrectAnswer() || !answer->Visible(); });
    // With a single wrong answer left in view, the item refuses.
    if (available.size() < 2) {
        Log::Error("Available answer is less then 3 !!!");
        return false;
    }
    // Half of all the answers, rounded down: with four answers and one correct, two of the three
    // wrong ones go. The correct answer is never among those drawn.
    for (std::size_t toHide = question->Answers().size() / 2; toHide > 0 && !available.empty(); --toHide) {
        const auto drawn = available.begin() + Random::Range(0, static_cast<int>(available.size()));
        (*drawn)->SetVisible(false);
        available.erase(drawn);
    }
    for (const ChapterQuestionAnswer* answer : question->Answers())
        Log::Info("{} : {}, Correct : {}", answer->Name(), answer->Visible(), answer->CorrectAnswer());
    return true;
}

REFLECT(QuizHelpItem, ConsumableItem) { FIELDS(ID, SubType); }
REFLECT(FiftyQuizHelpItem, QuizHelpItem) {}
REFLECT(AskFriendQuizHelpItem, QuizHelpItem) {}

}  // namespace narvelle
