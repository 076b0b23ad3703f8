/*
 * Runs the countdown of a timed question. CountDown arms it by storing the callback, OnFrame
 * drains the bar until no time is left, and Stop disarms it. The red pulse runs beside this as a
 * chain of tweens, and each link reads the remaining time as it starts.
 */
#include "dialogue/panels/ChoiceTimer.h"

#include "platform/base/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"
#include "ui/widgets/UIAnimation.h"

namespace narvelle {

void ChoiceTimer::OnCreate() {
    imageRedAlert->SetActive(false);
    panelTimeRemaining->SetActive(false);
}

void ChoiceTimer::CountDown(float seconds, Action onTimeUp) {
    countDownRemaining = countDownRemainingTotal = seconds;
    _onTimeUp = std::move(onTimeUp);
    progressTimeRemaining->SetFillAmount(1);
    UIAnimation::ActivateAndFadeIn(panelTimeRemaining);
    imageRedAlert->SetAlpha(0);
    StartAnimationRedAlert();
}

void ChoiceTimer::OnFrame() {
    if (!_onTimeUp) return;
    countDownRemaining -= Time::Delta();
    progressTimeRemaining->SetFillAmount(countDownRemaining > 0 ? countDownRemaining / countDownRemainingTotal : 0);
    if (countDownRemaining > 0) return;
    // Stop clears _onTimeUp, so the callback is copied first. It runs last and finds the timer
    // idle, ready for a new CountDown.
    const Action onTimeUp = _onTimeUp;
    Stop();
    onTimeUp();
}

void ChoiceTimer::Stop() {
    if (!std::exchange(_onTimeUp, nullptr)) return;
    // With zero left, the end of the current pulse hides the alert and starts no other.
    countDownRemaining = 0;
    UIAnimation::FadeOutAndDeactivate(panelTimeRemaining);
}

// With 8 of 10 seconds left the share is 0.8 and a fade takes 1 second; with 2 left it takes 0.15.
float ChoiceTimer::PulsePeriod() const {
    const float share = countDownRemaining / countDownRemainingTotal;
    if (share >= 0.75f) return 1;
    if (share >= 0.5f) return 0.5f;
    if (share >= 0.25f) return 0.25f;
    return share >= 0.15f ? 0.15f : 0.1f;
}

void ChoiceTimer::StartAnimationRedAlert() {
    seqRedAlert.Kill();
    imageRedAlert->SetActive(countDownRemaining > 0);
    if (countDownRemaining <= 0) return;
    seqRedAlert = Tweens::Sequence(this)
                      .Append(Tweens::Fade(imageRedAlert, 1, PulsePeriod()))
                      .Append(Tweens::Fade(imageRedAlert, 0, PulsePeriod()))
                      .OnComplete([this] { StartAnimationRedAlert(); });
}

REFLECT(ChoiceTimer) { FIELDS(panelTimeRemaining, progressTimeRemaining, imageRedAlert); }

}  // namespace narvelle
