#pragma once

#include "core/collections/ObjectPool.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/ScrollView.h"
#include "ui/story_menu/StoryTimeline.h"

namespace narvelle {

/// The history of the story's world: a list over a tall picture that moves as the list scrolls.
class UIStoryTimeline : public Component {
public:
    void OnCreate() override;
    void OnBegin() override;
    void OnLateFrame() override;
    void UI_Exit();

private:
    friend Reflection<UIStoryTimeline>;

    void ShowBackground(SpritePtr sprite);

    TemplatePtr TimelineVellamirePrefab;
    Handle<SceneObject> Container;
    ObjectPool<StoryTimeline> poolTimeline;
    Handle<Label> textBackgroundLabel;
    Handle<Image> logoStory;
    Handle<Image> imageBackground;
    Handle<CanvasGroup> panelLoading;
    Handle<ScrollView> timelineScrollview;
    int storyID = 0;
    float offsetY = 0;  ///< the part of the picture that does not fit on the screen
};

}  // namespace narvelle
