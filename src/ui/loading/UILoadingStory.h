#pragma once

#include "platform/base/Format.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/loading/UILoading.h"

namespace narvelle {

/// Downloads the chosen story's pictures and skin, hands the atlases to the screen manager and opens the home scene.
class UILoadingStory : public UILoading {
public:
    /// The step that the next end of the downloads finishes.
    enum class LoadingState { none, start, initialData, storyData, loadingData };

    void OnCreate() override;
    void OnShow() override;
    void OnBegin() override { InitWhenReady(); }
    void Init() override;

protected:
    void OnDownloadError(const std::string& message) override;
    void OnDownloadCompleted(DownloadObject* downloadObject) override;
    void OnAllDownloadCompleted() override;

private:
    friend Reflection<UILoadingStory>;

    void InitWhenReady();
    void ButtonPressedPlay();
    void DownloadInitialData();
    Routine ShowBackground();
    void DownloadStoryData();
    Routine LoadAtlases();
    void FetchAtlases();
    /// The name of the story's own variant.
    std::string OfStory(std::string_view name) const { return Format("{}-{}", name, storyID); }

    Handle<CanvasGroup> panelLoading;
    Handle<Image> imageStoryBackground;
    Handle<Image> imageStoryBackgroundTitle;
    Handle<Button> buttonPlay;
    Handle<Button> buttonShare;
    Handle<Label> textButtonPlay;
    Handle<Label> textDisclaimer;
    LoadingState loadingState = LoadingState::none;
    int storyID = 0;
    int _picturesAwaited = 0;
    int _atlasesAwaited = 0;
};

}  // namespace narvelle
