#pragma once

#include "platform/tween/Tween.h"
#include "platform/widgets/CanvasGroup.h"

/// The fades that the screens share. The plain forms first jump to fully clear or fully opaque, and the relative ones
/// start from where the opacity is. A fade does not stop an earlier one.
namespace narvelle::UIAnimation {

inline constexpr float DURATION_FADE = 0.5f;

Tween FadeIn(Fadeable* group, float duration = DURATION_FADE, Action callback = nullptr);
Tween FadeIn(Fadeable* group, Action callback);
Tween FadeInRelative(Fadeable* group, float duration = DURATION_FADE, Action callback = nullptr);
Tween FadeInRelative(Fadeable* group, Action callback);
Tween FadeOut(Fadeable* group, float duration = DURATION_FADE, Action callback = nullptr);
Tween FadeOut(Fadeable* group, Action callback);
Tween FadeOutRelative(Fadeable* group, float duration = DURATION_FADE, Action callback = nullptr);
Tween FadeOutRelative(Fadeable* group, Action callback);

/// These two do stop the earlier fades, so that an old fade-out can't hide what was shown again.
Tween ActivateAndFadeIn(Fadeable* group, float duration = DURATION_FADE, Action callback = nullptr);
Tween FadeOutAndDeactivate(Fadeable* group, float duration = DURATION_FADE, Action callback = nullptr);

/// Turns the image counter-clockwise by `step` degrees every `delay` seconds.
Routine RotateForever(Handle<Component> image, float step, float delay);

}  // namespace narvelle::UIAnimation
