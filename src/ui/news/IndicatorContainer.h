#pragma once

#include "core/collections/ObjectPool.h"
#include "ui/news/IndicatorItem.h"

namespace narvelle {

/// The row of dots that shows the place in the list of news.
class IndicatorContainer : public Component {
public:
    void OnCreate() override;
    void ReLoad(int totalPages, int activeIndex);

private:
    friend Reflection<IndicatorContainer>;

    void Light(int activeIndex);

    TemplatePtr _indicatorTemplate;
    ObjectPool<IndicatorItem> loadedIndicators;
};

}  // namespace narvelle
