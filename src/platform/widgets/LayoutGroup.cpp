/*
 * Supplies the steps from which a group builds its Arrange: choose the children, fit the object to
 * their length, then align and place them. Offsets run down from the padded top left corner, while
 * local positions run up, and Place converts between the two.
 */
#include "platform/widgets/LayoutGroup.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

std::vector<SceneObject*> LayoutGroup::Items() const {
    std::vector<SceneObject*> items = Object()->Children();
    std::erase_if(items, [](SceneObject* item) { return !item->ActiveSelf() || item->GetComponent<IgnoreLayout>(); });
    return items;
}

Vec2 LayoutGroup::Room() const {
    return Object()->Size() - Vec2{_padding.Left + _padding.Right, _padding.Top + _padding.Bottom};
}

void LayoutGroup::Fit(int axis, float length) {
    if (!_fitContent) return;
    Vec2 size = Object()->Size();
    // With 10 of padding at both ends, content of 200 makes the object 220 long.
    size[axis] = length + (axis == 0 ? _padding.Left + _padding.Right : _padding.Top + _padding.Bottom);
    Object()->SetSize(size);
}

Vec2 LayoutGroup::AlignedOffset(Vec2 size) const {
    return (Room() - size) * Vec2{LeadingShare(_align), LeadingShare(_verticalAlign)};
}

void LayoutGroup::Place(SceneObject& item, Vec2 offset) const {
    const Rect rect = Object()->LocalRect();
    const Vec2 bottomLeft{rect.Min.X + _padding.Left + offset.X,
                          rect.Max().Y - _padding.Top - offset.Y - item.Size().Y};
    // A position is that of the item's pivot, not of its corner.
    item.SetLocalPosition(bottomLeft + item.Size() * item.Pivot());
}

REFLECT(IgnoreLayout) {}
REFLECT(LayoutGroup) { PROPERTIES(Padding, Align, VerticalAlign, FitContent); }

}  // namespace narvelle
