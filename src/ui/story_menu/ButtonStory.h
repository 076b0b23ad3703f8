#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

class Story;

/// A story's cover in the story menu.
class ButtonStory : public Component {
public:
    /// Without a story it stands for one that is still to come. An empty callback keeps the earlier one.
    void Init(const Story* story, std::function<void(int storyID)> onPressed);
    void UI_PressedStory();

private:
    friend Reflection<ButtonStory>;

    Handle<Image> image;
    Handle<Image> imageUnavailable;
    Handle<Label> textTitle;
    Handle<SceneObject> iconLoading;
    int storyID = 0;
    std::function<void(int)> callback;
};

}  // namespace narvelle
