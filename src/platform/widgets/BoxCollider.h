#pragma once

#include "platform/scene/SceneObject.h"

namespace narvelle {

/// A box that can be looked for under a point, whatever covers it.
class BoxCollider : public Component {
public:
    /// The enabled colliders of active objects under a world point, the one drawn last first.
    static std::vector<BoxCollider*> AllAt(Vec2 worldPoint);

    /// The box lies around the middle of the object's rectangle, and has its size until one is set.
    Vec2 BoxSize() const { return _size.value_or(Object()->Size()); }
    void SetBoxSize(Vec2 size) { _size = size; }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool Contains(Vec2 worldPoint) const;

private:
    std::optional<Vec2> _size;
    bool _enabled = true;
};

}  // namespace narvelle
