/*
 * Presents a finished game and adds it to the chapter. Show works out the score and stars at once,
 * clears the widgets and starts Tally, which only plays back those stored results. The result is
 * saved at the end of Tally or by the skip button, whichever comes first, and _isSaved keeps the
 * other from adding it again.
 */
#include "minigames/hidden_object/PanelGameOver.h"

#include "content/DataManager.h"
#include "content/SaveDataManager.h"
#include "core/CDebug.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"
#include "story/ChapterManager.h"
#include "ui/framework/UIManager.h"

namespace narvelle {
namespace {

constexpr double delayScoreAnimation = 0.25;
constexpr double delayFillAnimation = 0.001;
constexpr int kFillSteps = 50;
constexpr double kGiftShare = 0.1;

void Punch(ObjectArg target) { Tweens::PunchScale(target, {0.25f, 0.25f}, 0.5f, 2); }

}  // namespace

void PanelGameOver::Show(const GameHiddenObjectData& data) {
    CDebug::Log("Show panel game over");
    SetActive(true);
    _data = data;
    _score = HiddenObjectScore(data);
    const Chapter* chapter = G::Chapter()->CurrentChapter();
    // Uses the chapter's score as it stands before SaveResult adds this game, or 0 without a
    // chapter. One entry per star image keeps the indexing in Tally within bounds.
    _stars = StarProgress(chapter ? chapter->Score() : 0, _score.totalEXP, static_cast<int>(listVStar.size()));
    _isSaved = false;

    for (Label* label : {textBonusBoost, textBonusDrone, textBonusHint, textBonusTime, textTotalEXP, textHighScore,
                         textMaxCombo, textCashRewards})
        label->SetText("0");
    for (Label* label : listTextCombo) label->SetText("x0");
    for (Image* star : listVStar) star->SetFillAmount(0);
    buttonSendCashToFriend->SetActive(false);
    buttonSkip->SetActive(true);
    buttonOpenRanking->SetActive(false);
    // A tally still running from an earlier Show would write to the same labels.
    StopAllRoutines();
    StartRoutine(Tally());
}

Routine PanelGameOver::Tally() {
    for (std::size_t i = 0; i < listTextCombo.size(); ++i)
        co_await Reveal(listTextCombo[i], "x" + ToText(_data.scoreComboStar.at(i)));
    co_await Reveal(textMaxCombo, ToText(_data.scoreComboMax));
    co_await Reveal(textHighScore, FormatF(_score.highScore));
    co_await Reveal(textBonusBoost, FormatF(_score.highScore));
    co_await Reveal(textBonusTime, FormatF(_score.scoreCombo));
    co_await Reveal(textBonusDrone, FormatF(_score.bonusDrone));
    co_await Reveal(textBonusHint, FormatF(_score.bonusHint));
    co_await Reveal(textTotalEXP, FormatF(_score.totalEXP));
    co_await Reveal(textCashRewards, FormatF(_score.cashReward));

    textSendCashToFriend->SetText("Send to my friend");
    // A tenth of the cash: a reward of 1000 is shown as "x100".
    textSendCashToFriendValue->SetText("x" + FormatF(_score.cashReward * kGiftShare));
    buttonSendCashToFriend->SetActive(true);
    buttonSendCashToFriend->SetInteractable(true);
    Punch(buttonSendCashToFriend);

    // The bar first jumps to its state before the game, so that the animation shows only what this
    // game added.
    for (std::size_t i = 0; i < listVStar.size(); ++i) listVStar[i]->SetFillAmount(_stars.Before[i]);
    co_await Seconds(delayScoreAnimation);
    for (std::size_t i = 0; i < listVStar.size(); ++i) co_await FillStar(listVStar[i], _stars.After[i]);

    Punch(bubbleSpeech1);
    Punch(bubbleSpeech2);
    SaveResult();
    buttonSkip->SetActive(false);
    buttonOpenRanking->SetActive(true);
}

Routine PanelGameOver::Reveal(Label* label, std::string text) {
    label->SetText(std::move(text));
    Punch(label);
    co_await Seconds(delayScoreAnimation);
}

Routine PanelGameOver::FillStar(Image* star, float fill) {
    const float from = star->FillAmount();
    // A star that gains nothing is passed over without a wait.
    if (from >= fill) co_return;
    for (int step = 1; step <= kFillSteps; ++step) {
        // Step 25 of 50 from 0.2 to 0.6 gives 0.4, and the last step lands on the fill itself.
        star->SetFillAmount(std::lerp(from, fill, static_cast<float>(step) / kFillSteps));
        co_await Seconds(delayFillAnimation);
    }
}

void PanelGameOver::SaveResult() {
    Chapter* chapter = G::Chapter()->CurrentChapter();
    // The exchange marks the result as saved on the first call, even when there is no chapter to
    // save to.
    if (std::exchange(_isSaved, true) || !chapter) return;
    // A weaker game never lowers the level already reached.
    chapter->SetNumberStar(std::max(chapter->NumberStar(), _stars.Level));
    // The score accumulates over games, so a second save of the same result would count its points
    // twice.
    chapter->SetScore(chapter->Score() + _score.totalEXP);
    G::Save()->SetData("UserData", G::Data()->UserData);
}

void PanelGameOver::UI_ButtonGiftPressed() {
    textSendCashToFriend->SetText("Thank you!");
    buttonSendCashToFriend->SetInteractable(false);
}

void PanelGameOver::UI_ButtonSkipPressed() {
    // Stops the tally first, so that it can't go on animating after the menu changes. If it had
    // already saved, the next call does nothing.
    StopAllRoutines();
    SaveResult();
    G::UI()->ChangeState(StateMenu::home);
}

REFLECT(PanelGameOver) {
    FIELDS(listTextCombo, listVStar, textHighScore, textMaxCombo, textCashRewards);
    FIELDS(textBonusBoost, textBonusTime, textBonusDrone, textBonusHint, textTotalEXP);
    FIELDS(buttonSendCashToFriend, textSendCashToFriend, textSendCashToFriendValue);
    FIELDS(bubbleSpeech1, bubbleSpeech2, buttonSkip, buttonOpenRanking);
    METHODS(UI_ButtonGiftPressed, UI_ButtonSkipPressed);
}

}  // namespace narvelle
