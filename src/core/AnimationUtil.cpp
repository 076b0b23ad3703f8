/*
 * Drives a label from a changing value: a tween that rewrites a number at each step, and a
 * countdown that has to be called again to stay current, since each call writes the text once.
 */
#include "core/AnimationUtil.h"

#include "core/time/ODateTime.h"
#include "platform/base/Format.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Label.h"

namespace narvelle {

Tween AnimationUtil::AnimateScore(double currentValue, double newValue, Label* textMesh, Action onComplete,
                                  float duration) {
    const auto show = [textMesh](double value) { textMesh->SetText(FormatN(value)); };
    return Tweens::Value(textMesh, currentValue, newValue, duration, show).OnComplete(std::move(onComplete));
}

bool AnimationUtil::RefreshTimeEnd(Label* textMesh, DateTime endTime) {
    const TimeSpan left = endTime - ODateTime::Now();
    // Reaching the end time exactly counts as ended, so the label never shows a zero time.
    const bool ended = left <= TimeSpan();
    if (ended) {
        textMesh->SetText("");
    } else if (left.Days() == 0) {
        textMesh->SetText(left.ToString());
    } else {
        textMesh->SetText(Format("{} Days, {}:{}:{}", left.Days(), left.Hours(), left.Minutes(), left.Seconds()));
    }
    return ended;
}

}  // namespace narvelle
