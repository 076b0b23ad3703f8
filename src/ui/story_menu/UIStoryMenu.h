/*
 * Declares the story menu, whose two panels share one state, one current panel and one chosen
 * story. Changes of panel go through the private ChangeState, and the public methods serve the
 * buttons and the server's answer.
 */
#pragma once

#include "core/collections/ObjectPool.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/story_menu/ButtonStory.h"

namespace narvelle {

struct StoryRate;

/// The list of stories, and the synopsis from which one is rated and started.
class UIStoryMenu : public Component {
public:
    // None holds only until the first panel is shown.
    enum class PanelState { None, Synopsis, ListStory };

    void OnCreate() override;
    void OnBegin() override;

    void ShowStorySynopsis(int storyID);
    void HideStorySynopsis() { ChangeState(PanelState::ListStory); }
    void ButtonPressedPlayStory();
    void ButtonPressedStar(float val);
    void ButtonPressedRate();
    /// Shows the player's rating as the server has it.
    void OnStoryRateUpdated(const StoryRate& storyRate);
    void UpdateLocalization();

private:
    friend Reflection<UIStoryMenu>;

    void show();
    void ChangeState(PanelState state);
    void FadeIn(CanvasGroup* panel);
    void showStoryList();
    // Needs storyToPlay, so it is reached through the overload that takes an ID.
    void ShowStorySynopsis();
    void FetchAndUpdateStoryRate();
    void ShowRating(float rating);
    void UpdateRate(float value);

    TemplatePtr prefabButtonStory;
    Handle<CanvasGroup> panelListStory;
    Handle<SceneObject> containerListStory;
    ObjectPool<ButtonStory> poolButtonStory;
    bool isStoryListLoaded = false;

    Handle<CanvasGroup> panelSynopsys;
    Handle<SceneObject> iconLoadingSynopsisHeader;
    Handle<SceneObject> contentSynopsys;
    Handle<Image> imageSynopsys;
    Handle<Label> textStoryName;
    Handle<Label> textSynopsys;
    Handle<Label> textPlay;
    Handle<Button> buttonPlayStory;
    Handle<Button> buttonCloseSynopsys;
    Handle<Button> buttonRateStory;
    // In rising order, since the index decides the rating.
    std::vector<Handle<Button>> buttonRateStars;
    Handle<SceneObject> containerStar;

    // Null until a story is picked, and kept after going back to the list.
    Story* storyToPlay = nullptr;
    // The star just chosen or the stored rating; 0 means neither.
    float currentStoryRate = 0;
    // Once true, presses on the stars no longer count.
    bool isRated = false;
    // True during either fade; ChangeState then ignores requests.
    bool isAnimating = false;
    // The panel to fade out on the next change; empty before the first.
    Handle<CanvasGroup> currentPanel;
    PanelState currentState = PanelState::None;
};

}  // namespace narvelle
