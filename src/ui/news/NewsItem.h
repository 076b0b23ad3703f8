#pragma once

#include "platform/scene/Template.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"

namespace narvelle {

class News;

/// One page of the news board.
class NewsItem : public Component {
public:
    void OnCreate() override { Clear(); }

    /// Does nothing until the page has been cleared again.
    void Render(const News* news);
    void Clear();
    /// Whether the scroll bar may show.
    void SetActiveComponents(bool active);

private:
    friend Reflection<NewsItem>;

    void RenderTitle(const News& news);
    void AddText(const std::string& text);
    void AddPicture(const std::string& assetName);
    /// Calls `show` with a picture unless it is missing or the page has been cleared meanwhile.
    std::function<void(SpritePtr)> OnArrival(std::function<void(SpritePtr)> show);
    void ScrollToTop();

    TemplatePtr _textTemplate;
    Handle<ScrollView> _scrollRect;
    Handle<Label> _title;
    Handle<SceneObject> _content;
    Handle<Image> _verticalBar;
    Handle<Image> _backgroundImage;
    Handle<SceneObject> _handleBarGO;
    /// Exists from a rendering to the next clearing.
    std::unique_ptr<Owner> _rendered;
    bool _componentsActive = true;
};

}  // namespace narvelle
