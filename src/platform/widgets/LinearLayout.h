#pragma once

#include "platform/widgets/LayoutGroup.h"

namespace narvelle {

/// Places children one after another, each at its own size.
class LinearLayout : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }
    /// Makes the children of a column as wide, and those of a row as high, as the group.
    bool StretchChildren() const { return _stretchChildren; }
    void SetStretchChildren(bool stretch) { Change(_stretchChildren, stretch); }

protected:
    LinearLayout(int axis, narvelle::Align align, narvelle::VerticalAlign verticalAlign)
        : LayoutGroup(align, verticalAlign), _axis(axis) {}

private:
    void Arrange() override;

    int _axis;
    float _spacing = 0;
    bool _stretchChildren = false;
};

/// A row, from left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0, narvelle::Align::left, narvelle::VerticalAlign::middle) {}
};

/// A column, from top to bottom.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1, narvelle::Align::center, narvelle::VerticalAlign::top) {}
};

}  // namespace narvelle
