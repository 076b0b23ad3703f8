#pragma once

#include "minigames/hidden_object/HiddenObject.h"
#include "platform/input/PointerHandler.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Label.h"

namespace narvelle {

/// Names one object to find, and reveals its picture while it is held.
class ButtonHiddenObject : public BaseUI, public PointerHandler {
public:
    void OnBegin() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Flips over to that object, or to nothing.
    void ChangeObject(HiddenObject* obj);
    /// Blinks, and has its object wobble.
    void ShowYourSelf();
    /// The object that it names and that is still to be found, or null.
    HiddenObject* Wanted() const { return isActive && !hiddenObject->isFounded ? hiddenObject.Get() : nullptr; }

private:
    friend Reflection<ButtonHiddenObject>;

    void SetIsActive(bool active);
    void SetHiddenObject(HiddenObject* obj);

    Handle<Image> imageHiddenObject;
    Handle<Image> imageButton;
    Handle<CanvasGroup> panelHint;
    Handle<Label> textName;
    Handle<Label> textPercentage;
    float timeToReveal = 1;

    bool isActive = false;
    Handle<HiddenObject> hiddenObject;
    Tween _tweenObject;
    Tween _tweenSequence;
    Tween _tweenHint;
    bool _isPressed = false;
    float _timeHold = 0;
};

}  // namespace narvelle
