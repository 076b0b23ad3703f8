#pragma once

#include "platform/base/Enum.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace narvelle {

/// `pop` grows from nothing, `pulse` swells and settles, `shake` wobbles, and `flash` fades in, stays and fades out.
enum class Motion { pop, pulse, shake, flash };
BOOST_DESCRIBE_ENUM(Motion, pop, pulse, shake, flash)

struct AnimationClip {
    std::string Name;
    narvelle::Motion Motion = narvelle::Motion::pop;
    float Length = 0;

    /// "name motion seconds", such as "rankUp pulse 0.6".
    static std::optional<AnimationClip> Parse(std::string_view text);
};

/// Plays a short motion when the trigger of that clip's name is set.
class Animator : public Component {
public:
    std::vector<AnimationClip> Clips;
    /// What moves; by default the animator's own object. A flash fades its first group or graphic.
    Handle<SceneObject> animated;

    /// Finishes the clip that is playing first. An unknown name is logged.
    void SetTrigger(std::string_view name);
    bool IsPlaying() const { return _playing.IsActive(); }

private:
    Tween _playing;
};

}  // namespace narvelle
