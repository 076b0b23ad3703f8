#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Placement.h"

namespace narvelle {

/// Clips everything below its object to that object's rectangle, for drawing and for the pointer.
class Mask : public Component, public PlacementModifier {
public:
    void Modify(Placement& placement) const override { placement.Clip = placement.VisibleBounds(); }
};

}  // namespace narvelle
