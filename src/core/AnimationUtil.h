#pragma once

#include "platform/base/DateTime.h"
#include "platform/tween/Tween.h"

namespace narvelle {
class Label;
}

/// Labels that count.
namespace narvelle::AnimationUtil {

/// Counts the label up or down in whole numbers. The tween belongs to the label.
Tween AnimateScore(double currentValue, double newValue, Label* textMesh, Action onComplete, float duration);
/// Shows the time left. True, with an empty label, once there is none.
bool RefreshTimeEnd(Label* textMesh, DateTime endTime);

}  // namespace narvelle::AnimationUtil
