/*
 * Runs one button of the search list: it flips to a new object, shows the name, and reveals the
 * picture after a long enough hold. Pointer events start and stop the hold, and OnFrame measures
 * it. The button is inactive while it flips, so it then ignores presses and offers no wanted
 * object.
 */
#include "minigames/hidden_object/ButtonHiddenObject.h"

#include "core/CDebug.h"
#include "platform/base/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"
#include "ui/framework/Localize.h"

namespace narvelle {
namespace {

constexpr float kFade = 0.5f;
constexpr float kFlip = 0.15f;
constexpr float kEmptyAlpha = 0.35f;

}  // namespace

void ButtonHiddenObject::OnBegin() {
    panelHint->SetAlpha(0);
    _isPressed = false;
}

void ButtonHiddenObject::OnFrame() {
    if (!_isPressed) return;
    _timeHold += Time::Delta();
    // With timeToReveal at 1, a hold of 0.4 seconds shows 40%. The cap keeps a long frame from
    // showing more than 100%.
    const int percent = std::min(ToInt(_timeHold / timeToReveal * 100), 100);
    textPercentage->SetText(Format("{}%", percent));
    if (percent < 100) return;
    _isPressed = false;
    textPercentage->SetActive(false);
    _tweenObject = Tweens::Fade(imageHiddenObject, 1, 0.25f);
}

void ButtonHiddenObject::OnPointerDown(const PointerEvent& event) {
    CDebug::Log("The cursor down UI Element {}", event.Target);
    if (!isActive) return;
    _tweenHint.Kill();
    // A reveal still fading in from an earlier hold would otherwise bring the picture back after
    // it is hidden below.
    _tweenObject.Kill();
    _tweenHint = Tweens::Fade(panelHint, 1, kFade);
    imageHiddenObject->SetAlpha(0);
    textPercentage->SetActive(true);
    _isPressed = true;
    _timeHold = 0;
}

void ButtonHiddenObject::OnPointerUp(const PointerEvent& event) {
    CDebug::Log("The cursor up UI Element {}", event.Target);
    _tweenHint.Kill();
    _tweenHint = Tweens::Fade(panelHint, 0, kFade);
    _isPressed = false;
}

void ButtonHiddenObject::ChangeObject(HiddenObject* obj) {
    SetIsActive(false);
    _tweenSequence.Kill();
    _tweenHint.Kill();
    // The killed tween may have been the endless blink, which can leave the name half faded.
    textName->SetAlpha(1);
    panelHint->SetAlpha(0);
    _tweenSequence = Tweens::Sequence(this);
    // The content is swapped while the button is squashed flat, so the change is not seen. With no
    // next object it stays inactive and dimmed.
    _tweenSequence.Append(Tweens::Scale(this, Vec2{1, 0}, kFlip))
        .AppendCallback([this, next = Handle(obj)] {
            imageButton->SetAlpha(next ? 1 : kEmptyAlpha);
            if (!next) return;
            // Must precede activation, because Wanted dereferences hiddenObject as soon as
            // isActive is set.
            SetHiddenObject(next);
            SetIsActive(true);
        })
        .Append(Tweens::Scale(this, 1.0f, kFlip));
}

void ButtonHiddenObject::ShowYourSelf() {
    // The blink takes over the handle of the flip, so the flip is finished first. The blink then
    // runs until ChangeObject kills it.
    _tweenSequence.Complete();
    _tweenSequence = Tweens::Fade(textName, 0, kFade).SetLoops(Tween::kForever, Tween::Loop::Yoyo);
    hiddenObject->ShowYourSelf();
}

void ButtonHiddenObject::SetIsActive(bool active) {
    isActive = active;
    textName->SetActive(active);
}

void ButtonHiddenObject::SetHiddenObject(HiddenObject* obj) {
    hiddenObject = obj;
    textName->SetText(LocalizeOr("HiddenObject_" + obj->Name(), obj->Name()));
    imageHiddenObject->SetSprite(obj->Picture());
}

REFLECT(ButtonHiddenObject) {
    FIELDS(imageHiddenObject, imageButton, panelHint, textName, textPercentage, timeToReveal);
}

}  // namespace narvelle
