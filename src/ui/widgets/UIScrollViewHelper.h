#pragma once

#include "platform/widgets/ScrollView.h"

namespace narvelle {

/// Shows on which sides the scroll view on its object has more.
class UIScrollViewHelper : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

    Handle<SceneObject> indicatorUpper;
    Handle<SceneObject> indicatorBottom;
    bool isVerticalScrolling = true;

private:
    Handle<ScrollView> _scrollRect;
};

}  // namespace narvelle
