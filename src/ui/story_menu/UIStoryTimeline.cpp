/*
 * Sets up a screen for the current story, whose ID is taken on creation and then names both
 * sprites and filters the database rows. Matching rows become pooled entries in table order. The
 * logo and the background arrive later through callbacks, and the background's arrival fixes how
 * far the picture may travel, which the late-frame step reads from then on.
 */
#include "ui/story_menu/UIStoryTimeline.h"

#include "content/AssetBundleManager.h"
#include "content/GameDBEngine.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Screen.h"
#include "story/StoryManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UIAnimation.h"

namespace narvelle {

void UIStoryTimeline::OnCreate() {
    if (const Story* story = G::Story()->CurrentStory()) storyID = story->ID();
}

void UIStoryTimeline::OnBegin() {
    panelLoading->SetActive(true);
    G::AssetBundle()->FetchSprite(Format("Logo_Story_Title-{}", storyID),
                                  Guard([this](SpritePtr sprite) { logoStory->SetSprite(std::move(sprite)); }));
    // Both outcomes lead to ShowBackground, so the loading panel goes away even when the picture
    // can't be had.
    G::AssetBundle()->FetchSprite(Format("Bg_Synopsis-{}", storyID),
                                  Guard([this](SpritePtr sprite) { ShowBackground(std::move(sprite)); }),
                                  Guard([this] { ShowBackground(nullptr); }));
    textBackgroundLabel->SetText(Localize("UITimeline_Background"));

    poolTimeline.Init("Timeline", TimelineVellamirePrefab, Container);
    bool isOdd = false;
    for (const StoryBackgroundDB& row : G::GameDB()->DB()->StoryBackgrounds) {
        if (row.StoryId != storyID) continue;
        StoryTimeline* entry = poolTimeline.GetNewObject();
        entry->SetActive(true);
        // The exchange passes the old value on: the shown rows get false, true, false and so on,
        // and skipped rows don't flip it.
        entry->Init(row, std::exchange(isOdd, !isOdd));
    }
}

void UIStoryTimeline::ShowBackground(SpritePtr sprite) {
    UIAnimation::FadeOutAndDeactivate(panelLoading);
    if (!sprite) return;
    imageBackground->SetSprite(std::move(sprite));
    imageBackground->SetNativeSize();
    // Dividing by the scale puts the screen in the picture's units: 1920 / 1.5 = 1280, so a
    // picture 1600 tall gives 320.
    offsetY = std::abs(Screen::Size().Y / Screen::Scale() - imageBackground->Object()->Size().Y);
}

void UIStoryTimeline::OnLateFrame() {
    SceneObject* background = imageBackground->Object();
    // The top of the list is position 1 and gives 0; with an offset of 320, position 0.25 gives
    // 240.
    background->SetAnchoredPosition(
        {background->AnchoredPosition().X, (1 - timelineScrollview->VerticalNormalizedPosition()) * offsetY});
}

void UIStoryTimeline::UI_Exit() { G::UI()->ChangeState(StateMenu::home); }

REFLECT(UIStoryTimeline) {
    FIELDS(TimelineVellamirePrefab, Container, textBackgroundLabel, logoStory, imageBackground, panelLoading);
    FIELDS(timelineScrollview);
    METHODS(UI_Exit);
}

}  // namespace narvelle
