#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/text/TextStyle.h"
#include "platform/widgets/Layout.h"

namespace narvelle {

/// Keeps its object out of its parent's layout, as a background needs.
class IgnoreLayout : public Component {};

/// The base of the components that place their object's active children.
class LayoutGroup : public Component, private Arranger {
public:
    Edges Padding() const { return _padding; }
    void SetPadding(Edges padding) { Change(_padding, padding); }
    narvelle::Align Align() const { return _align; }
    void SetAlign(narvelle::Align align) { Change(_align, align); }
    narvelle::VerticalAlign VerticalAlign() const { return _verticalAlign; }
    void SetVerticalAlign(narvelle::VerticalAlign align) { Change(_verticalAlign, align); }
    /// Makes the object as long as its children need, in the direction in which they run on.
    bool FitContent() const { return _fitContent; }
    void SetFitContent(bool fit) { Change(_fitContent, fit); }

    void OnCreate() override { RequestArrange(*this); }
    void OnResized() override { RequestArrange(*this); }
    void OnChildrenChanged() override { RequestArrange(*this); }

protected:
    LayoutGroup(narvelle::Align align, narvelle::VerticalAlign verticalAlign)
        : _align(align), _verticalAlign(verticalAlign) {}

    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value) RequestArrange(*this);
    }
    std::vector<SceneObject*> Items() const;
    /// The object's size less the padding.
    Vec2 Room() const;
    /// Takes that length of content along the axis, when the group fits its content.
    void Fit(int axis, float length);
    /// Where content of that size begins, by the alignment. Offsets run right and down from inside the padding.
    Vec2 AlignedOffset(Vec2 size) const;
    void Place(SceneObject& item, Vec2 offset) const;

private:
    Edges _padding;
    narvelle::Align _align;
    narvelle::VerticalAlign _verticalAlign;
    bool _fitContent = false;
};

}  // namespace narvelle
