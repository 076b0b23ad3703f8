/*
 * Runs the story menu as two panels, the list and the synopsis, of which one is shown at a time.
 * ChangeState fades out the old panel and then calls itself to fill and fade in the new one;
 * requests that arrive during a fade are dropped. Picking a story sets storyToPlay, which the
 * synopsis, the rating and the start all work on. Ratings, whether stored or sent by the server,
 * pass through ShowRating, which keeps the stars, the lock and the button in step.
 */
#include "ui/story_menu/UIStoryMenu.h"

#include "content/LocalizationManager.h"
#include "content/SaveDataManager.h"
#include "core/CDebug.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Application.h"
#include "story/StoryManager.h"
#include "ui/framework/TestBuild.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/status/UIPanelFloatingMainMenu.h"
#include "ui/status/UIStatus.h"
#include "ui/widgets/PictureFetch.h"
#include "ui/widgets/UIAnimation.h"

namespace narvelle {

void UIStoryMenu::OnCreate() {
    buttonPlayStory->OnClick.Subscribe(this, &UIStoryMenu::ButtonPressedPlayStory);
    buttonCloseSynopsys->OnClick.Subscribe(this, &UIStoryMenu::HideStorySynopsis);
    buttonRateStory->OnClick.Subscribe(this, &UIStoryMenu::ButtonPressedRate);
    for (std::size_t i = 0; i < buttonRateStars.size(); ++i) {
        // Stars count from 1, so the button at index 0 gives a rating of 1.
        buttonRateStars[i]->OnClick.Subscribe(this, [this, i] { ButtonPressedStar(static_cast<float>(i + 1)); });
    }
    poolButtonStory.Init("Button Story", prefabButtonStory, containerListStory, 3);
    // Both panels start out transparent and inactive, since the first state has no earlier panel
    // to fade out.
    for (CanvasGroup* panel : {panelListStory, panelSynopsys}) {
        panel->SetAlpha(0);
        panel->SetActive(false);
    }
    // Back on this menu no story is running, and UIPrologueScene relies on 0 for that.
    G::UI()->currentStoryID = 0;
    G::Localization()->OnInitialized.Subscribe(this, &UIStoryMenu::UpdateLocalization);
    if (IsTestBuild(Application::Version())) G::Save()->SetInteger("isBetaPlayer", 1);
}

void UIStoryMenu::OnBegin() {
    // Comes first because the next two calls go through floatingMainMenu.
    G::Popup()->ShowFloatingMainMenu();
    G::Popup()->floatingMainMenu->OnChangeState(G::UI()->currentStateMenu);
    G::Popup()->floatingMainMenu->panelStatus->UpdateUI();
    show();
}

void UIStoryMenu::show() {
    SetActive(true);
    // Makes the next showStoryList fill the list afresh.
    isStoryListLoaded = false;
    UpdateLocalization();
    G::UI()->UpdatePanelStatusPlayer();
    ChangeState(PanelState::ListStory);
}

void UIStoryMenu::UpdateLocalization() { textPlay->SetText(Localize("UILoadingInitial_Play")); }

// Goes through here twice when a panel is open. From the list to the synopsis, the first call
// stores Synopsis and fades the list out; the second finds the state unchanged and shows the
// synopsis. The very first change has no panel to fade out and shows its own at once.
void UIStoryMenu::ChangeState(PanelState state) {
    if (isAnimating) return;
    if (std::exchange(currentState, state) != state && currentPanel) {
        isAnimating = true;
        UIAnimation::FadeOutAndDeactivate(currentPanel, UIAnimation::DURATION_FADE, [this, state] {
            // Must be cleared before the call below, which would otherwise return at its first
            // line.
            isAnimating = false;
            ChangeState(state);
        });
    } else if (state == PanelState::ListStory) {
        showStoryList();
        G::Popup()->floatingMainMenu->OnChangeState(G::UI()->currentStateMenu);
    } else if (state == PanelState::Synopsis) {
        ShowStorySynopsis();
        G::Popup()->floatingMainMenu->OnChangeState(StateMenu::storySynopsis);
    }
}

// Makes this the panel that the next change fades out. Until the fade ends, isAnimating blocks
// further changes, and the list and the close button take no input.
void UIStoryMenu::FadeIn(CanvasGroup* panel) {
    currentPanel = panel;
    isAnimating = true;
    buttonCloseSynopsys->SetInteractable(false);
    panelListStory->SetInteractable(false);
    panel->SetActive(true);
    UIAnimation::FadeInRelative(panel, [this] {
        isAnimating = false;
        buttonCloseSynopsys->SetInteractable(true);
        panelListStory->SetInteractable(true);
    });
}

void UIStoryMenu::showStoryList() {
    FadeIn(panelListStory);
    // The list is filled once per show(), so coming back from a synopsis only fades it in again.
    if (std::exchange(isStoryListLoaded, true)) return;
    poolButtonStory.Refill(G::Story()->Stories(), [this](ButtonStory* button, const Story* story) {
        button->Init(story, [this](int storyID) { ShowStorySynopsis(storyID); });
    });
}

// An unknown ID is ignored. The check for a running fade has to come before storyToPlay is set:
// ChangeState would refuse the change, and the visible synopsis would then belong to a different
// story than the one that is played or rated.
void UIStoryMenu::ShowStorySynopsis(int storyID) {
    CDebug::Log("ShowStorySynopsis ID {}", storyID);
    Story* story = G::Story()->GetStory(storyID);
    if (!story || isAnimating) return;
    storyToPlay = story;
    ChangeState(PanelState::Synopsis);
}

void UIStoryMenu::ShowStorySynopsis() {
    FadeIn(panelSynopsys);
    // Starts each synopsis at the top, however far the last one was scrolled.
    contentSynopsys->SetAnchoredPosition({0, 0});
    PictureFetch::Begin(imageSynopsys, iconLoadingSynopsisHeader, storyToPlay->HeaderImageName());
    // A story that isn't available yet can't be started, and the button shows its start time
    // instead of the usual label.
    buttonPlayStory->SetInteractable(storyToPlay->IsAvailable());
    textPlay->SetText(storyToPlay->IsAvailable() ? Localize("UILoadingInitial_Play") : storyToPlay->StartTimeLabel());
    textStoryName->SetText(storyToPlay->Name());
    textSynopsys->SetText(storyToPlay->Synopsis());
    FetchAndUpdateStoryRate();
}

// Tries to unlock the story before starting it. If the start fails, the player gets a notice and
// stays on the synopsis, with currentStoryID unchanged.
void UIStoryMenu::ButtonPressedPlayStory() {
    G::Story()->UnlockStory(storyToPlay->ID());
    if (!G::Story()->StartStory(storyToPlay->ID())) return G::Popup()->Notify(Localize("UIStoryMenu_Locked"));
    G::UI()->currentStoryID = G::Story()->CurrentStory()->ID();
    G::UI()->ChangeState(StateMenu::loadingStory);
}

void UIStoryMenu::ButtonPressedStar(float val) {
    CDebug::LogError("israted: {} val: {}", isRated, val);
    if (isRated) return;
    currentStoryRate = val;
    UpdateRate(val);
}

// Does nothing without a chosen star or when a rating exists. The rating is also stored in the
// local story, so that the refresh below reads it back, locks the stars and hides the button.
void UIStoryMenu::ButtonPressedRate() {
    if (isRated || currentStoryRate <= 0) return;
    G::Story()->Rate(storyToPlay, currentStoryRate);
    storyToPlay->SetRating(currentStoryRate);
    FetchAndUpdateStoryRate();
}

void UIStoryMenu::FetchAndUpdateStoryRate() { ShowRating(storyToPlay->Rating()); }

// A story that is missing from the player's list counts as unrated, which opens the rating again.
// Ignored until a story has been picked.
void UIStoryMenu::OnStoryRateUpdated(const StoryRate& storyRate) {
    if (!storyToPlay) return;
    const auto own = std::ranges::find(storyRate.StoryUserRateList, storyToPlay->ID(), &StoryUserRate::StoryId);
    ShowRating(own == storyRate.StoryUserRateList.end() ? 0 : static_cast<float>(own->Rate));
}

void UIStoryMenu::ShowRating(float rating) {
    currentStoryRate = rating;
    UpdateRate(rating);
    isRated = rating > 0;
    buttonRateStory->SetActive(!isRated);
}

// Each star takes what is left of the value, held between 0 and 1, and the value then drops by 1:
// 2.5 fills two stars, half of the third and none of the rest.
void UIStoryMenu::UpdateRate(float value) {
    for (SceneObject* star : containerStar->Children()) {
        star->GetComponent<Image>()->SetFillAmount(std::clamp(value--, 0.0f, 1.0f));
    }
}

REFLECT(UIStoryMenu) {
    FIELDS(prefabButtonStory, panelListStory, containerListStory);
    FIELDS(panelSynopsys, iconLoadingSynopsisHeader, contentSynopsys, imageSynopsys);
    FIELDS(textStoryName, textSynopsys, textPlay);
    FIELDS(buttonPlayStory, buttonCloseSynopsys, buttonRateStory, buttonRateStars, containerStar);
}

}  // namespace narvelle
