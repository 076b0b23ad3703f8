/*
 * Runs a popup through dim, fade-in, fade-out and deactivation, with isAnimating and isActive
 * deciding which calls are let through. Show and Hide both hand their tweens to Animate, whose
 * completion calls the finish step that raises the event.
 */
#include "ui/framework/UIPopup.h"

#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"

namespace narvelle {
namespace {

constexpr float kFade = 0.25f;
constexpr float kDim = 0.7f;

}  // namespace

void UIPopup::OnCreate() {
    if (!layerPanel) layerPanel = Object()->GetOrAddComponent<CanvasGroup>();
}

void UIPopup::Show() {
    if (isAnimating || isActive) return;
    // Both flags go up before any tween starts, so a second Show in the same frame returns early.
    // With a dim layer the two fades of 0.25 s run in turn, about 0.5 s in all.
    isAnimating = isActive = true;
    SetActive(true);
    if (layerOpacity) layerOpacity->SetAlpha(0);
    layerPanel->SetAlpha(0);
    Animate(FadeDim(kDim), Tweens::Fade(layerPanel, 1, kFade), [this] { ShowFinish(); });
}

void UIPopup::ShowFinish() {
    isAnimating = false;
    OnPopupShowFinish.Raise();
}

void UIPopup::Hide() {
    if (std::exchange(isAnimating, true)) return;
    Animate(Tweens::Fade(layerPanel, 0, kFade), FadeDim(0), [this] {
        isActive = false;
        HideFinish();
    });
}

void UIPopup::HideFinish() {
    isAnimating = false;
    OnPopupHideFinish.Raise();
    // A listener may have shown it again, as one level-up after another does.
    if (!isAnimating) SetActive(false);
}

void UIPopup::ForceHide() {
    sequenceAnimation.Kill();
    // Hide returns at once while isAnimating is set, so the flag must be cleared first.
    isAnimating = false;
    Hide();
}

void UIPopup::Reset() {
    sequenceAnimation.Kill();
    isAnimating = isActive = false;
    layerPanel->SetInteractable(true);
    SetActive(false);
}

// Without a dim layer an empty tween takes its place, so Animate needs no separate case.
Tween UIPopup::FadeDim(float alpha) { return layerOpacity ? Tweens::Fade(layerOpacity, alpha, kFade) : Tween(); }

void UIPopup::Animate(Tween first, Tween second, Action then) {
    layerPanel->SetInteractable(false);
    sequenceAnimation = Tweens::Sequence(this).Append(first).Append(second).OnComplete([this, then] {
        layerPanel->SetInteractable(true);
        then();
    });
}

REFLECT(UIPopup) {
    OPTIONAL_FIELDS(layerOpacity, layerPanel, isAnimating, isActive);
    METHODS(Show, Hide, ForceHide);
}

}  // namespace narvelle
