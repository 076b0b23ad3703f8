#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/loading/UILoading.h"

namespace narvelle {

class IEngine;

/// The first screen. It shows the start-up's downloads, and then the ways into the game.
class UILoadingInitial : public UILoading {
public:
    void OnCreate() override;
    void OnShow() override;
    void OnBegin() override;
    void OnHide() override;

    void Show() override;
    void Hide() override;
    /// Moves on when a login is remembered, and offers the buttons otherwise.
    void UpdateUI();
    void UpdateLocalization();
    void ButtonPressedPlay();

protected:
    void OnDownloadError(const std::string& message) override;

private:
    friend Reflection<UILoadingInitial>;

    void OnInitialized(IEngine* sender);
    void FollowLogins();

    Handle<SceneObject> panelLoadingBar;
    Handle<Button> buttonPlay;
    Handle<Button> buttonLoginFacebook;
    Handle<Button> buttonLoginGooglePlay;
    Handle<Button> buttonLoginGamecenter;
    Handle<Label> textPlay;
    Handle<Label> textDownloading;
    Handle<Label> textButtonFacebook;
    Handle<Label> textButtonGoogle;
    Handle<Label> textButtonGamecenter;
    Handle<CanvasGroup> canvasGroup;
};

}  // namespace narvelle
