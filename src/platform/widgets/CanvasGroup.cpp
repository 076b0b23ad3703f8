/*
 * Passes a group's alpha and blocking on through the placement it modifies.
 */
#include "platform/widgets/CanvasGroup.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/Scene.h"

namespace narvelle {

void CanvasGroup::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (std::exchange(_alpha, alpha) != alpha && ActiveInScene()) Scene::MarkChanged();
}

void CanvasGroup::Modify(Placement& placement) const {
    // Both combine with what is there: 0.5 inside 0.5 gives 0.25, and blocking once off stays off.
    placement.Tint.A *= _alpha;
    placement.BlocksRaycasts &= _blocksRaycasts;
}

REFLECT(CanvasGroup) { PROPERTIES(Alpha, Interactable, BlocksRaycasts); }

}  // namespace narvelle
