/*
 * Gives a canvas its layer and, directly below the scene's root, the full screen.
 */
#include "platform/widgets/Canvas.h"

#include "platform/reflect/Reflect.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"

namespace narvelle {

void Canvas::SetSortOrder(int order) {
    // An unset order differs from 0, so setting 0 for the first time also marks a change.
    if (std::exchange(_sortOrder, order) != order) Scene::MarkChanged();
}

float Canvas::ScaleFactor() const { return Screen::Scale(); }

void Canvas::OnCreate() {
    if (Object()->Parent() == Scene::Root()) Object()->Stretch();
}

REFLECT(Canvas) { PROPERTIES(SortOrder, ScaleFactor); }

}  // namespace narvelle
