/*
 * Shows and hides a panel by one shared fade, which keeps the controls off until the tween ends
 * and then raises the matching finish event.
 */
#include "ui/framework/UIPanel.h"

#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"

namespace narvelle {
namespace {

constexpr float kFade = 0.25f;

struct SharedPanelState {
    bool IsFromEpisode = false;
};

}  // namespace

void UIPanel::OnCreate() { layerPanel = Object()->GetOrAddComponent<CanvasGroup>(); }

void UIPanel::Show() {
    UILayout::Show();
    FadeTo(1, [this] { OnShowFinish.Raise(); });
}

void UIPanel::Hide() {
    UILayout::Hide();
    FadeTo(0, [this] {
        // Listeners run while this panel is still active. UIMenu answers by showing the panel that
        // comes next.
        OnHideFinish.Raise();
        SetActive(false);
    });
}

void UIPanel::FadeTo(float alpha, Action then) {
    layerPanel->SetInteractable(false);
    Tweens::Fade(layerPanel, alpha, kFade).OnComplete([this, then] {
        layerPanel->SetInteractable(true);
        isAnimating = false;
        then();
    });
}

bool& UIPanel::isFromEpisode() { return Service<SharedPanelState>().IsFromEpisode; }

REFLECT(UIPanel, UILayout) { METHODS(GotoPanel); }

}  // namespace narvelle
