#pragma once

#include "platform/tween/Tween.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"

namespace narvelle {

/// The countdown of a timed question: a bar that drains and a red alert that pulses ever faster.
class ChoiceTimer : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

    /// When the time is up it stops, and then calls back.
    void CountDown(float seconds, Action onTimeUp);
    /// The alert finishes its pulse before it goes.
    void Stop();

    Handle<CanvasGroup> panelTimeRemaining;
    Handle<Image> progressTimeRemaining;
    Handle<Image> imageRedAlert;

private:
    float PulsePeriod() const;
    void StartAnimationRedAlert();

    float countDownRemaining = 0;
    float countDownRemainingTotal = 0;
    Tween seqRedAlert;
    Action _onTimeUp;  ///< set while it runs
};

}  // namespace narvelle
