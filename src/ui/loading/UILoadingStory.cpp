/*
 * Walks through a chain of states in which the end of one batch of downloads starts the next step.
 * OnAllDownloadCompleted picks that step from loadingState, so each step sets its state before it
 * starts a batch. Init enters the chain by calling it directly with nothing downloaded yet. The
 * coroutines in between wait on two counters, which the fetch callbacks lower. The play button may
 * leave for the home scene before the chain has ended.
 */
#include "ui/loading/UILoadingStory.h"

#include "content/AssetBundleManager.h"
#include "content/DataManager.h"
#include "content/DownloadObject.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"
#include "services/ShareSocialManager.h"
#include "services/ThirdPartyManager.h"
#include "story/StoryManager.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UIAnimation.h"

namespace narvelle {
namespace {

constexpr double kPicturePoll = 0.5;
constexpr float kPictureFade = 2;
constexpr float kTitleFade = 5;
constexpr double kReadyPause = 2;

struct StoryAtlas {
    std::string Bundle;
    SpriteAtlasPtr UIManager::*Target;
};

// Pairs a bundle with the UIManager member that receives its atlas. Both the download list and the
// fetches are built from here, so they can't drift apart. For story 3 the first name is
// "atlas_ui_layout-3", while the inventory atlas has no story suffix and is common to all stories.
std::vector<StoryAtlas> AtlasesOf(int storyID) {
    return {{Format("atlas_ui_layout-{}", storyID), &UIManager::atlasUILayout},
            {"atlas_inventoryItem", &UIManager::atlasInventory},
            {Format("atlas_shopItem-{}", storyID), &UIManager::atlasShopItem},
            {Format("atlas_timeline-{}", storyID), &UIManager::atlasTimeline}};
}

}  // namespace

void UILoadingStory::OnCreate() {
    buttonPlay->OnClick.Subscribe(this, &UILoadingStory::ButtonPressedPlay);
    buttonShare->OnClick.Subscribe(this, [] { G::ThirdParty()->ShareSocial()->ShareScreenshotWithText("Vellamire!"); });
}

void UILoadingStory::OnShow() {
    UILoading::OnShow();
    // If the story manager isn't initialized when OnBegin checks it, that check does nothing and
    // this event brings the second chance.
    G::Story()->OnInitialized.Resubscribe(this, &UILoadingStory::InitWhenReady);
}

void UILoadingStory::InitWhenReady() {
    if (G::Story()->Initialized()) Init();
}

void UILoadingStory::Init() {
    UILoading::Init();
    loadingState = LoadingState::start;
    imageStoryBackground->SetAlpha(0);
    imageStoryBackgroundTitle->SetAlpha(0);
    StorySave* save = G::Data()->UserData.GetStorySave(G::UI()->currentStoryID);
    // The exchange returns the old flag and sets it in one step, so the disclaimer shows while the
    // flag is still false and is hidden on later passes for the same save.
    textDisclaimer->SetActive(!std::exchange(save->isDisclaimerDisplayed, true));
    textButtonPlay->SetText(Localize("UILoadingDialogue_ButtonPlay"));
    textDisclaimer->SetText(Localize("UILoadingDialogue_Disclaimer"));
    // With the state at start this launches the first batch, after storyID has been read, which
    // the names of the bundles depend on.
    OnAllDownloadCompleted();
}

// In loadingData LoadAtlases has already asked for the atlases, so they aren't requested a second
// time.
void UILoadingStory::ButtonPressedPlay() {
    // The shop and the inventory need their pictures even if the player does not wait for them here.
    if (loadingState != LoadingState::loadingData) FetchAtlases();
    G::UI()->ChangeState(StateMenu::home);
}

void UILoadingStory::OnDownloadError(const std::string& message) {
    OfferRetry(message, Localize("UILoadingDialogue_OnDownloadError_Yes"));
}

void UILoadingStory::OnDownloadCompleted(DownloadObject* downloadObject) {
    if (!downloadObject->Failed) ++numFileDownloaded;
}

void UILoadingStory::OnAllDownloadCompleted() {
    const Story* story = G::Story()->CurrentStory();
    // Without a current story the id is 0, and the names built by OfStory end in "-0".
    storyID = story ? story->ID() : 0;
    switch (loadingState) {
        case LoadingState::start: DownloadInitialData(); break;
        case LoadingState::initialData: StartRoutine(ShowBackground()); break;
        case LoadingState::storyData: StartRoutine(LoadAtlases()); break;
        // In none and loadingData a coroutine is in charge, so an end of downloads starts nothing.
        default: break;
    }
}

void UILoadingStory::DownloadInitialData() {
    loadingState = LoadingState::initialData;
    textLoading->SetText(Localize("UILoadingDialogue_DownloadingInitial"));
    listDownloadFiles = {OfStory("bg_loading_story"), OfStory("bg_menu"), OfStory("bg_menu_inventory"),
                         OfStory("logo_story_title")};
    StartDownload();
}

Routine UILoadingStory::ShowBackground() {
    loadingState = LoadingState::none;
    const auto fetch = [this](std::string_view name, Image* image) {
        // Goes up by one for each request and down in its callback, so the loop below holds until
        // both pictures have answered.
        ++_picturesAwaited;
        G::AssetBundle()->FetchSpriteAsync(OfStory(name), Guard([this, image](SpritePtr sprite) {
                                               image->SetSprite(std::move(sprite));
                                               --_picturesAwaited;
                                           }));
    };
    fetch("Bg_Loading_Story", imageStoryBackground);
    fetch("Logo_Story_Title", imageStoryBackgroundTitle);
    while (_picturesAwaited > 0) co_await Seconds(kPicturePoll);
    UIAnimation::FadeOutAndDeactivate(panelLoading);
    // Neither fade is awaited, so the story's data starts downloading while the pictures are still
    // appearing.
    Tweens::Fade(imageStoryBackground, 1, kPictureFade);
    Tweens::Fade(imageStoryBackgroundTitle, 1, kTitleFade);
    DownloadStoryData();
}

void UILoadingStory::DownloadStoryData() {
    loadingState = LoadingState::storyData;
    textLoading->SetText(Localize("UILoadingDialogue_LoadingStory"));
    listDownloadFiles = {OfStory("frame_big")};
    for (const StoryAtlas& atlas : AtlasesOf(storyID)) listDownloadFiles.push_back(atlas.Bundle);
    StartDownload();
}

Routine UILoadingStory::LoadAtlases() {
    loadingState = LoadingState::loadingData;
    FetchAtlases();
    while (_atlasesAwaited > 0) co_await NextFrame();
    textLoading->SetText(Localize("UILoadingDialogue_LoadingCompleted"));
    co_await Seconds(kReadyPause);
    G::UI()->ChangeState(StateMenu::home);
}

void UILoadingStory::FetchAtlases() {
    for (const StoryAtlas& wanted : AtlasesOf(storyID)) {
        ++_atlasesAwaited;
        // Two guards with different owners: storing belongs to the UIManager, so an atlas still
        // reaches it after the player has left this screen, while the count touches this screen
        // and is guarded by it.
        const auto store = [target = wanted.Target,
                            count = Guard([this] { --_atlasesAwaited; })](SpriteAtlasPtr atlas) {
            // A missing atlas leaves the member as it was but is still counted, so it doesn't hold
            // up LoadAtlases.
            if (atlas) G::UI()->*target = std::move(atlas);
            count();
        };
        G::AssetBundle()->FetchSpriteAtlas(wanted.Bundle, wanted.Bundle, G::UI()->Guard(store));
    }
}

REFLECT(UILoadingStory, UILoading) {
    FIELDS(panelLoading, imageStoryBackground, imageStoryBackgroundTitle);
    FIELDS(buttonPlay, buttonShare, textButtonPlay, textDisclaimer);
}

}  // namespace narvelle
