/*
 * Takes an object from the picture to the button that asked for it. Init must run first, as it
 * fetches the image and collider and records the starting position. Founded ends the ShowYourSelf
 * wobble and flies the object over, and only then has the game refill the button.
 */
#include "minigames/hidden_object/HiddenObject.h"

#include "minigames/hidden_object/GameHiddenObject.h"
#include "platform/base/Strings.h"
#include "platform/tween/Tweens.h"
#include "ui/framework/UIManager.h"

namespace narvelle {

bool HiddenObject::IsBackground(const SceneObject* child) { return Strings::Contains(child->Name(), "B-"); }

void HiddenObject::Init(SceneObject* containerFounded) {
    _containerFounded = containerFounded;
    image = Object()->GetOrAddComponent<Image>();
    box2D = Object()->GetOrAddComponent<BoxCollider>();
    Object()->SetTag("HiddenObject");
    originalPosition = Object()->WorldPosition();
    _spriteOriginal = image->Sprite();
    isFounded = isMasking = false;
}

void HiddenObject::Founded(ButtonHiddenObject* buttonObj, GameHiddenObject* game) {
    SetTouchable(false);
    _tweenHintUsed.Kill();
    Object()->SetParentKeepingWorldPosition(_containerFounded);
    isFounded = true;
    image->SetSprite(Picture());

    // Distance over speed keeps the pace constant: 600 units at a speed of 300 take 2 seconds. The
    // whole sequence adds 0.65 seconds before the flight and 0.5 after it.
    const Vec2 target = buttonObj->Object()->WorldPosition();
    _seqTweenFounded = Tweens::Sequence(this);
    _seqTweenFounded.Append(Tweens::PunchScale(this, {0.75f, 0.75f}, 0.65f, 2))
        .Append(Tweens::Move(this, target, (target - originalPosition).Length() / G::UI()->speedObjectMove))
        .Append(Tweens::Scale(this, 1.25f, 0.25f))
        .Append(Tweens::Scale(this, 0.0f, 0.25f))
        .AppendCallback(buttonObj->Guard([this, buttonObj, game] {
            game->ChangeObject(buttonObj);
            Show(false);
        }));
}

void HiddenObject::ShowYourSelf() {
    // Ends an earlier wobble, so that repeated calls don't stack.
    _tweenHintUsed.Kill();
    _tweenHintUsed = Tweens::PunchRotation(this, -8, 2).SetDelay(0.75f).SetLoops(Tween::kForever);
}

void HiddenObject::SetTouchable(bool touchable) {
    image->SetRaycastTarget(touchable);
    box2D->SetEnabled(touchable);
}

}  // namespace narvelle
