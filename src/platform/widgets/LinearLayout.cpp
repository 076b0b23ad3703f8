/*
 * Lays items out in a row or column in two passes. The first stretches them if asked and sums
 * their lengths; Fit may then resize the object, which has to happen before the second pass aligns
 * and places them.
 */
#include "platform/widgets/LinearLayout.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

void LinearLayout::Arrange() {
    const int across = 1 - _axis;
    const std::vector<SceneObject*> items = Items();
    Vec2 total;
    // Offsets the one spacing too many that the loop adds: three items of 50 spaced by 10 give -10
    // + 180 = 170.
    total[_axis] = items.empty() ? 0 : -_spacing;
    for (SceneObject* item : items) {
        if (_stretchChildren) {
            Vec2 size = item->Size();
            size[across] = Room()[across];
            item->SetSize(size);
        }
        total[_axis] += item->Size()[_axis] + _spacing;
    }
    Fit(_axis, total[_axis]);

    Vec2 offset = AlignedOffset(total);
    for (SceneObject* item : items) {
        offset[across] = AlignedOffset(item->Size())[across];
        Place(*item, offset);
        offset[_axis] += item->Size()[_axis] + _spacing;
    }
}

REFLECT(LinearLayout, LayoutGroup) { PROPERTIES(Spacing, StretchChildren); }
REFLECT(HorizontalLayout, LinearLayout) {}
REFLECT(VerticalLayout, LinearLayout) {}

}  // namespace narvelle
