/*
 * Slides a banner in, lets it wait and slides it out, with one tween handle shared by both moves.
 */
#include "ui/popups/UIPopupNotificationBanner.h"

#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"

namespace narvelle {

void UIPopupNotificationBanner::Show(const std::string& text) {
    // A banner still moving is stopped and put back, so the new text makes the full way in.
    PutOutOfSight();
    bannerText->SetText(text);
    isAnimating = true;
    SetActive(true);
    sequenceAnimation = Tweens::LocalMoveY(bannerRT, showingPosY, duration).OnComplete([this] { ShowFinish(); });
}

void UIPopupNotificationBanner::ShowFinish() {
    UIPopup::ShowFinish();
    // With the defaults, one second's wait precedes one second's slide.
    sequenceAnimation = Tweens::LocalMoveY(bannerRT, hidingPosY, duration).SetDelay(delay);
}

void UIPopupNotificationBanner::Hide() {
    PutOutOfSight();
    // Ends at once, without a closing animation.
    HideFinish();
}

void UIPopupNotificationBanner::PutOutOfSight() {
    sequenceAnimation.Kill();
    bannerRT->SetLocalPosition({0, hidingPosY});
}

REFLECT(UIPopupNotificationBanner, UIPopup) {
    FIELDS(bannerRT, bannerText, showingPosY, hidingPosY, duration, delay);
    METHODS(bannerButtonPressed);
}

}  // namespace narvelle
