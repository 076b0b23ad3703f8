#pragma once

#include "platform/widgets/Image.h"

namespace narvelle {

class News;

/// The picture of the character who tells a news.
class NewsChar : public Component {
public:
    void OnCreate() override { image->SetEnabled(false); }
    /// `callback` runs once the picture shows, unless another news has come first.
    void Render(News* news, Action callback);

    Handle<Image> image;

private:
    const News* _news = nullptr;
};

}  // namespace narvelle
