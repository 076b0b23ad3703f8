/*
 * Finds the colliders under a point by searching the whole scene and testing the point in each
 * object's own space, so a turned or scaled box is hit by its true shape.
 */
#include "platform/widgets/BoxCollider.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/Scene.h"

namespace narvelle {

std::vector<BoxCollider*> BoxCollider::AllAt(Vec2 worldPoint) {
    std::vector<BoxCollider*> colliders = Scene::Root()->GetComponentsInChildren<BoxCollider>();
    std::erase_if(colliders, [&](const BoxCollider* collider) {
        return !collider->_enabled || !collider->ActiveInScene() || !collider->Contains(worldPoint);
    });
    std::ranges::reverse(colliders);
    return colliders;
}

bool BoxCollider::Contains(Vec2 worldPoint) const {
    // Without a local point for this transform, the box counts as missed.
    const auto point = Object()->WorldTransform().Unapply(worldPoint);
    return point && Rect{Object()->LocalRect().Center() - BoxSize() / 2, BoxSize()}.Contains(*point);
}

REFLECT(BoxCollider) { PROPERTIES(BoxSize, Enabled); }

}  // namespace narvelle
