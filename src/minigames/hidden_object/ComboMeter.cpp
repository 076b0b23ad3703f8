/*
 * Keeps a countdown that each find restarts, and rates a find by how much of it has passed.
 * RateFind must come before AddFind, since it reads the timer that AddFind restarts. Fast finds
 * raise the combo, while a slow find, a miss reported through Stop or an expired timer ends it.
 */
#include "minigames/hidden_object/ComboMeter.h"

#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"

namespace narvelle {
namespace {

constexpr std::size_t kSlowestComboClass = 2;
constexpr int kFloatingLabels = 5;
constexpr float kBarEmpty = 0.092f;
constexpr float kBarSpan = 0.808f;
constexpr float kAnimation = 0.5f;

}  // namespace

void ComboMeter::OnCreate() {
    _floatingLabels.Init("TextComboFloating", prefabFloatingLabel, containerSpecialEffect, kFloatingLabels);
}

void ComboMeter::Reset() {
    particleFlame->SetActive(false);
    SetTimeLeft(0);
    SetCombo(0);
}

void ComboMeter::Advance(float seconds) {
    if (_timeLeft <= 0) return;
    SetTimeLeft(_timeLeft - seconds);
    if (_timeLeft <= 0) Stop();
}

std::size_t ComboMeter::RateFind(GameHiddenObjectData& data) {
    const std::size_t speed = SpeedClass();
    // The class indexes the tally and the star sprites with at, so both need an entry for each
    // window in timeComboStarMax.
    ++data.scoreComboStar.at(speed);
    spriteComboStar->SetSprite(listStarSprite.at(speed));
    animatorComboStar->SetTrigger("show");
    return speed;
}

void ComboMeter::AddFind(std::size_t speed, Vec2 position, GameHiddenObjectData& data) {
    // The first find after a pause only starts the timer; a combo needs a second find while it
    // runs.
    const bool wasRunning = _timeLeft > 0;
    SetTimeLeft(timeComboStarMax[0]);
    if (!wasRunning) return;
    // Stop also clears the timer just restarted, so the next find begins anew.
    if (speed < kSlowestComboClass) return Stop();
    Continue(position);
    data.scoreComboMax = std::max(data.scoreComboMax, _combo);
}

void ComboMeter::Stop() {
    _timeLeft = 0;
    spriteComboBar->SetFillAmount(0);
    SetCombo(0);
    Tweens::Scale(particleFlame, 0.0f, kAnimation);
}

// Walks from the shortest window to the longest, so a higher class is faster and the windows must
// descend. With the defaults, 2.5 seconds passes the windows of 1 and 2 and gives class 2. A
// stopped timer gives class 0.
std::size_t ComboMeter::SpeedClass() const {
    const float sinceLastFind = timeComboStarMax[0] - _timeLeft;
    std::size_t speed = timeComboStarMax.size() - 1;
    while (speed > 0 && timeComboStarMax[speed] < sinceLastFind) --speed;
    return speed;
}

void ComboMeter::Continue(Vec2 position) {
    SetCombo(_combo + 1);
    // A punch that began in the middle of another would leave the display swollen.
    Tweens::KillAll(rectTransformCombo);
    rectTransformCombo->SetScale({1, 1});
    Tweens::PunchScale(rectTransformCombo, {0.25f, 0.25f}, kAnimation, 2);
    ShowFloatingLabel(position);
    if (_combo <= minimalCombo) return;
    particleFlame->SetActive(true);
    // The scale grows with the combo, from 0.62 at 6 to its cap of 1 at 25.
    Tweens::Scale(particleFlame, 0.5f + std::min(static_cast<float>(_combo) / 50, 0.5f), kAnimation);
}

void ComboMeter::ShowFloatingLabel(Vec2 position) {
    Label* label = _floatingLabels.GetNewObject();
    label->SetActive(true);
    label->SetText(textCombo->Text());
    label->Object()->SetWorldPosition(position);
    Tweens::Move(label, position + Vec2{0, comboFlyDistance}, kAnimation);
    // Alpha is restored once the label is hidden, so that its next use from the pool does not
    // start invisible.
    Tweens::Fade(label, 0, 0.85f).OnComplete([label] {
        label->SetActive(false);
        label->SetAlpha(1);
    });
}

void ComboMeter::SetTimeLeft(float seconds) {
    _timeLeft = seconds;
    // The fill runs from 0.092 to 0.9 rather than from 0 to 1: half the time left gives 0.496.
    spriteComboBar->SetFillAmount(seconds / timeComboStarMax[0] * kBarSpan + kBarEmpty);
}

void ComboMeter::SetCombo(int combo) {
    _combo = combo;
    textCombo->SetText(Format("{}x", combo));
}

REFLECT(ComboMeter) {
    FIELDS(textCombo, rectTransformCombo, spriteComboBar, spriteComboStar, animatorComboStar, particleFlame);
    FIELDS(containerSpecialEffect, listStarSprite, prefabFloatingLabel, comboFlyDistance, minimalCombo);
    OPTIONAL_FIELDS(timeComboStarMax);
}

}  // namespace narvelle
