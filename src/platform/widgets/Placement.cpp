/*
 * Works out how objects show by passing a placement down the tree. Below derives a child's
 * placement from its parent's and lets the child's modifiers alter it. All walks down from the
 * root and Of climbs up to it first, but both build on Below and so agree.
 */
#include "platform/widgets/Placement.h"

#include "platform/input/PointerHandler.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Graphic.h"

namespace narvelle {

namespace {

Placement Below(Placement placement, SceneObject& object) {
    placement.Object = &object;
    placement.ToWorld = placement.ToWorld * object.LocalTransform();
    // Modifiers need the finished ToWorld, since a mask intersects the clip with the object's
    // bounds in world units.
    for (const auto& component : object.Components()) {
        if (const auto* modifier = dynamic_cast<const PlacementModifier*>(component.get())) modifier->Modify(placement);
    }
    return placement;
}

void Collect(const Placement& placement, std::vector<Placement>& all) {
    // An empty clip drops the object together with everything below it.
    if (placement.Clip.IsEmpty()) return;
    bool hasGraphic = false;
    for (const auto& component : placement.Object->Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        hasGraphic |= graphic != nullptr;
        if (graphic && graphic->Enabled()) all.emplace_back(placement).Graphic = graphic;
    }
    // A disabled graphic counts as well, so a handler beside it gets no entry of its own.
    if (!hasGraphic && placement.Object->GetComponent<PointerHandler>()) all.push_back(placement);
    for (SceneObject* child : placement.Object->Children()) {
        if (child->ActiveSelf()) Collect(Below(placement, *child), all);
    }
}

}  // namespace

std::vector<Placement> Placement::All() {
    std::vector<Placement> all;
    Collect(Of(*Scene::Root()), all);
    // Stable, so that equal orders keep the tree's order: parents before children, earlier
    // siblings before later ones.
    std::ranges::stable_sort(all, {}, &Placement::SortOrder);
    return all;
}

Placement Placement::Of(SceneObject& object) {
    return object.Parent() ? Below(Of(*object.Parent()), object)
                           : Placement{.Object = &object, .Clip = object.LocalRect()};
}

Rect Placement::VisibleBounds() const { return ToWorld.Bounds(Object->LocalRect()).Intersection(Clip); }

bool Placement::Contains(Vec2 worldPoint) const {
    const auto local = ToWorld.Unapply(worldPoint);
    // The rectangle is tested in local space, so a rotated object is hit by its true shape and not
    // by its bounds.
    return local && Clip.Contains(worldPoint) && Object->LocalRect().Contains(*local);
}

bool Placement::TakesPointerAt(Vec2 worldPoint) const {
    const bool isTarget = !Graphic || Graphic->RaycastTarget();
    return BlocksRaycasts && isTarget && Contains(worldPoint);
}

}  // namespace narvelle
