/*
 * Marks the scene as changed for an active graphic only, since an inactive one shows nothing.
 */
#include "platform/widgets/Graphic.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/Scene.h"

namespace narvelle {

void Graphic::Redraw() const {
    if (ActiveInScene()) Scene::MarkChanged();
}

REFLECT(Graphic) { PROPERTIES(Color, Alpha, RaycastTarget, Enabled); }

}  // namespace narvelle
