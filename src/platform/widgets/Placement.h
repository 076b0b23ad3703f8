#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace narvelle {

class Graphic;
class SceneObject;

/// Where and how an active object shows, with what it inherits from those above it. Drawing and hit-testing share it.
struct Placement {
    SceneObject* Object = nullptr;
    /// Null for an object that only takes the pointer.
    narvelle::Graphic* Graphic = nullptr;
    Transform ToWorld;
    Color Tint;
    Rect Clip;  ///< in world units
    int SortOrder = 0;
    bool BlocksRaycasts = true;

    /// Every enabled graphic and every pointer handler without one, from back to front.
    static std::vector<Placement> All();
    static Placement Of(SceneObject& object);

    /// The part of the object's rectangle that is not clipped away, in world units.
    Rect VisibleBounds() const;
    bool Contains(Vec2 worldPoint) const;
    /// Being transparent does not let the pointer through.
    bool TakesPointerAt(Vec2 worldPoint) const;
};

/// A component that changes how its object and everything below it shows.
class PlacementModifier {
public:
    virtual void Modify(Placement& placement) const = 0;

protected:
    ~PlacementModifier() = default;
};

}  // namespace narvelle
