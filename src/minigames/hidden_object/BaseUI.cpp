/*
 * Turns the anchor enums into the fractional anchors and pivot of a scene object.
 */
#include "minigames/hidden_object/BaseUI.h"

namespace narvelle {
namespace {

struct Span {
    float Min;
    float Max;
};

template <class Anchor>
Span SpanOf(Anchor anchor) {
    // Relies on the enumerators' order: 0, 1 and 2 become 0, 0.5 and 1. Stretch would give 1.5, so
    // it takes the full span instead.
    const float at = static_cast<float>(anchor) * 0.5f;
    return anchor == Anchor::Stretch ? Span{0, 1} : Span{at, at};
}

}  // namespace

void BaseUI::SetPosition(AnchorVertical vertical, AnchorHorizontal horizontal, Vec2 position) {
    SetAnchor(vertical, horizontal);
    SetPosition(position);
}

void BaseUI::SetAnchor(AnchorVertical vertical, AnchorHorizontal horizontal) {
    const Span x = SpanOf(horizontal);
    const Span y = SpanOf(vertical);
    Object()->SetAnchors({x.Min, y.Min}, {x.Max, y.Max});
    Object()->SetPivot({(x.Min + x.Max) / 2, (y.Min + y.Max) / 2});
}

}  // namespace narvelle
