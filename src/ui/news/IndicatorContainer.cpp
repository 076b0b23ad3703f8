/*
 * Keeps one pooled dot for each page of news and lights the one at the active index. ReLoad
 * refills the row, and a displayed news moves the light.
 */
#include "ui/news/IndicatorContainer.h"

#include <ranges>

#include "platform/reflect/Reflect.h"
#include "ui/news/NewsManager.h"

namespace narvelle {

void IndicatorContainer::OnCreate() {
    loadedIndicators.Init("Indicator", _indicatorTemplate, this);
    G::News()->OnNewsDisplayed.Subscribe(this, [this] { Light(G::News()->ActiveIndex()); });
}

void IndicatorContainer::ReLoad(int totalPages, int activeIndex) {
    SetActive(totalPages > 0);
    loadedIndicators.Refill(std::views::iota(0, totalPages), [](IndicatorItem*, int) {});
    Light(activeIndex);
}

void IndicatorContainer::Light(int activeIndex) {
    int index = 0;
    // With three dots and an activeIndex of 1 the second lights; an index of -1 matches none.
    for (IndicatorItem* dot : loadedIndicators.GetList()) index++ == activeIndex ? dot->Activate() : dot->Deactivate();
}

REFLECT(IndicatorContainer) { FIELDS(_indicatorTemplate); }

}  // namespace narvelle
