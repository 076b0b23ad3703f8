#pragma once

#include "minigames/hidden_object/BaseUI.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Image.h"

namespace narvelle {

class ButtonHiddenObject;
class GameHiddenObject;

/// A thing in the picture that can be found. The game adds it to each of the picture's children but the background.
class HiddenObject : public BaseUI {
public:
    static bool IsBackground(const SceneObject* child);

    void Init(SceneObject* containerFounded);
    /// Flies to the button, which the game then hands its next object.
    void Founded(ButtonHiddenObject* buttonObj, GameHiddenObject* game);
    /// Wobbles until it is found.
    void ShowYourSelf();
    void reset() { SetTouchable(true); }

    const std::string& Name() const { return Object()->Name(); }
    /// What it looks like once it is out of its hiding place.
    const SpritePtr& Picture() const { return isMasking && spriteMask ? spriteMask : _spriteOriginal; }

    bool isMasking = false;
    bool isFounded = false;
    SpritePtr spriteMask;

private:
    void SetTouchable(bool touchable);

    Handle<BoxCollider> box2D;
    Handle<Image> image;
    Vec2 originalPosition;
    SpritePtr _spriteOriginal;
    Tween _tweenHintUsed;
    Tween _seqTweenFounded;
    Handle<SceneObject> _containerFounded;
};

}  // namespace narvelle
