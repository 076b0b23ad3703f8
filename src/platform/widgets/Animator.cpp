/*
 * Looks up a clip by its trigger name, finishes the motion still running and starts a tween for
 * the new one. `Start` maps each kind of motion to its tween, and the tween is kept so that the
 * next trigger can complete it.
 */
#include "platform/widgets/Animator.h"

#include "platform/base/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"

namespace narvelle {

namespace {

Tween Start(const AnimationClip& clip, SceneObject* object) {
    switch (clip.Motion) {
        case Motion::pop:
            object->SetScale({0, 0});
            return Tweens::Scale(object, 1.0f, clip.Length).SetEase(Ease::OutBack);
        case Motion::pulse: return Tweens::PunchScale(object, {0.2f, 0.2f}, clip.Length, 4, 0.3f);
        case Motion::shake: return Tweens::PunchRotation(object, 10, clip.Length);
        case Motion::flash: break;
    }
    auto* target = object->GetComponentInChildren<Fadeable>();
    // With nothing to fade there is no motion, and the empty tween is returned.
    if (!target) return {};
    target->SetAlpha(0);
    // A clip of 2 seconds fades in for 0.5, stays for 1 and fades out for 0.5.
    return Tweens::Sequence(target)
        .Append(Tweens::Fade(target, 1, clip.Length / 4))
        .AppendInterval(clip.Length / 2)
        .Append(Tweens::Fade(target, 0, clip.Length / 4));
}

}  // namespace

std::optional<AnimationClip> AnimationClip::Parse(std::string_view text) {
    const auto words = Strings::Words(text);
    if (words.size() != 3) return std::nullopt;
    // The full names are needed here, since the struct has its own `Parse` and its own `Motion`
    // that hide the namespace's.
    const auto motion = narvelle::Parse<narvelle::Motion>(words[1]);
    const auto length = narvelle::Parse<float>(words[2]);
    if (!motion || !length) return std::nullopt;
    return AnimationClip{words[0], *motion, *length};
}

void Animator::SetTrigger(std::string_view name) {
    const auto clip = std::ranges::find(Clips, name, &AnimationClip::Name);
    if (clip == Clips.end()) return Log::Warning("{} has no animation '{}'", Object(), name);
    // This comes before `Start`, which sets scale or alpha at once; completing the old tween
    // afterwards would overwrite that starting value.
    _playing.Complete();
    _playing = Start(*clip, animated ? animated.Get() : Object());
}

REFLECT(Animator) {
    OPTIONAL_FIELDS(Clips, animated);
    METHODS(SetTrigger);
}

}  // namespace narvelle
