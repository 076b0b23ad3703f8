/*
 * Polls the scroll position in each frame and shows an indicator while the view is at least a
 * tenth away from that end.
 */
#include "ui/widgets/UIScrollViewHelper.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

void UIScrollViewHelper::OnCreate() { _scrollRect = Object()->GetComponent<ScrollView>(); }

void UIScrollViewHelper::OnFrame() {
    const float position =
        isVerticalScrolling ? _scrollRect->VerticalNormalizedPosition() : _scrollRect->HorizontalNormalizedPosition();
    // Position 1 is the upper end: 0.95 shows the bottom indicator alone, 0.5 shows both.
    indicatorUpper->SetActive(position <= 0.9f);
    indicatorBottom->SetActive(position >= 0.1f);
}

REFLECT(UIScrollViewHelper) { FIELDS(indicatorUpper, indicatorBottom, isVerticalScrolling); }

}  // namespace narvelle
