#pragma once

#include "platform/tween/Tween.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"

namespace narvelle {

/// The base of everything that opens over a screen: it dims what lies behind and then fades in. Its controls rest
/// while it fades, so one press can't act twice.
class UIPopup : public Component {
public:
    void OnCreate() override;
    virtual void Init() { isInitialized = true; }

    /// Ignored while it is shown or animating.
    virtual void Show();
    /// Ignored while it is animating.
    virtual void Hide();
    /// Hides it even while it is fading in.
    void ForceHide();
    /// Takes it away at once, without any event.
    void Reset();

    Event<> OnPopupShowFinish;
    Event<> OnPopupHideFinish;
    bool isAnimating = false;
    bool isActive = false;
    bool isInitialized = false;

protected:
    virtual void ShowFinish();
    virtual void HideFinish();

    Handle<Image> layerOpacity;      ///< none for a popup that does not dim
    Handle<CanvasGroup> layerPanel;  ///< the object's own group unless the template has one
    Tween sequenceAnimation;

private:
    friend Reflection<UIPopup>;

    Tween FadeDim(float alpha);
    void Animate(Tween first, Tween second, Action then);
};

}  // namespace narvelle
