/*
 * Builds the screens' fades from two relative ones, which tween the opacity to 1 or 0 from
 * wherever it stands and run the callback on completion. The other forms set a start value, fill
 * in the standard duration, or wrap the fade with switching the group on or off.
 */
#include "ui/widgets/UIAnimation.h"

#include "platform/tween/Tweens.h"

namespace narvelle::UIAnimation {

Tween FadeIn(Fadeable* group, float duration, Action callback) {
    group->SetAlpha(0);
    return FadeInRelative(group, duration, std::move(callback));
}

Tween FadeInRelative(Fadeable* group, float duration, Action callback) {
    return Tweens::Fade(group, 1, duration).OnComplete(std::move(callback));
}

Tween FadeOut(Fadeable* group, float duration, Action callback) {
    group->SetAlpha(1);
    return FadeOutRelative(group, duration, std::move(callback));
}

Tween FadeOutRelative(Fadeable* group, float duration, Action callback) {
    return Tweens::Fade(group, 0, duration).OnComplete(std::move(callback));
}

Tween FadeIn(Fadeable* group, Action callback) { return FadeIn(group, DURATION_FADE, callback); }
Tween FadeInRelative(Fadeable* group, Action callback) { return FadeInRelative(group, DURATION_FADE, callback); }
Tween FadeOut(Fadeable* group, Action callback) { return FadeOut(group, DURATION_FADE, callback); }
Tween FadeOutRelative(Fadeable* group, Action callback) { return FadeOutRelative(group, DURATION_FADE, callback); }

// The group is switched on before its opacity drops to 0 and the tween begins.
Tween ActivateAndFadeIn(Fadeable* group, float duration, Action callback) {
    Tweens::KillAll(group);
    group->SetActive(true);
    return FadeIn(group, duration, std::move(callback));
}

Tween FadeOutAndDeactivate(Fadeable* group, float duration, Action callback) {
    Tweens::KillAll(group);
    // Starting from the present opacity keeps a half-faded group from flashing up to full first.
    return FadeOutRelative(group, duration, [group, callback] {
        group->SetActive(false);
        // The callback runs after the group is off and may be null.
        if (callback) callback();
    });
}

Routine RotateForever(Handle<Component> image, float step, float delay) {
    // The handle is tested again after each wait, and the routine ends once it is empty.
    while (image) {
        // The remainder keeps the angle within one turn: 350 + 20 becomes 10.
        image->Object()->SetRotation(std::fmod(image->Object()->Rotation() + step, 360.0f));
        co_await Seconds(delay);
    }
}

}  // namespace narvelle::UIAnimation
