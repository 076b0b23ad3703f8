/*
 * Scales a picture up from zero to show it and back down to hide it. The close button sets
 * isAnimating, so that a second press does not restart the closing; Show clears it, since a
 * closing that it cuts short would leave it set.
 */
#include "screens/characters/previews/PreviewAvatarExpression.h"

#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"

namespace narvelle {

void PreviewAvatarExpression::Show(SpritePtr sprite) {
    avatar->SetSprite(std::move(sprite));
    previewTransform->SetScale({0, 0});
    isAnimating = false;
    SetActive(true);
    ScaleTo(1);
}

void PreviewAvatarExpression::Hide() {
    ScaleTo(0).OnComplete([this] {
        SetActive(false);
        isAnimating = false;
    });
}

void PreviewAvatarExpression::ClickCloseBtn() {
    if (!std::exchange(isAnimating, true)) Hide();
}

Tween PreviewAvatarExpression::ScaleTo(float scale) {
    // An unfinished pop-out would take away what was shown again.
    Tweens::KillAll(previewTransform);
    return Tweens::Scale(previewTransform, scale, 0.5f).SetEase(Ease::InOutExpo);
}

REFLECT(PreviewAvatarExpression) {
    FIELDS(avatar, previewTransform);
    METHODS(ClickCloseBtn);
}

}  // namespace narvelle
