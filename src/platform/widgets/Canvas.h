#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Placement.h"

namespace narvelle {

/// A layer of the screen. One with a higher sort order is drawn over, and takes the pointer before, those with a lower
/// one, wherever they stand in the tree. At the top of the scene it fills the screen.
class Canvas : public Component, public PlacementModifier {
public:
    /// Until it is set, a canvas inside another shares that one's layer.
    int SortOrder() const { return _sortOrder.value_or(0); }
    void SetSortOrder(int order);
    /// Screen pixels for each canvas unit.
    float ScaleFactor() const;

    void OnCreate() override;
    void Modify(Placement& placement) const override { placement.SortOrder = _sortOrder.value_or(placement.SortOrder); }

private:
    std::optional<int> _sortOrder;
};

}  // namespace narvelle
