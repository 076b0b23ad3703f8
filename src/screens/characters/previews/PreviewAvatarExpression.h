#pragma once

#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"

namespace narvelle {

/// Shows one expression in large. It pops in and out over the screen that holds it.
class PreviewAvatarExpression : public Component {
public:
    void Show(SpritePtr sprite);
    void Hide();
    void ClickCloseBtn();

    /// Set by the close button until the preview has gone.
    bool isAnimating = false;

protected:
    Handle<Image> avatar;

private:
    friend Reflection<PreviewAvatarExpression>;

    Tween ScaleTo(float scale);

    Handle<SceneObject> previewTransform;
};

}  // namespace narvelle
