/*
 * Builds a one-shot pop of an image, which is switched on, scaled to 1, scaled to 0 and switched
 * off, and returns the tween so that callers can chain to its end.
 */
#include "dialogue/scenes/UIDialoguePrefab.h"

#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"

namespace narvelle {

Tween UIDialoguePrefab::Burst(Image* image, float shrinkSeconds) {
    image->SetActive(true);
    return Tweens::Sequence(this)
        .Append(Tweens::Scale(image, 1, 0.75f))
        .Append(Tweens::Scale(image, 0, shrinkSeconds))
        .AppendCallback([image] { image->SetActive(false); });
}

REFLECT(UIDialoguePrefab) {}

}  // namespace narvelle
