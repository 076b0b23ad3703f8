/*
 * Keeps a control's pointer and interactable flags and turns them into a sprite or a tint. The
 * pointer events and setters change a flag or sprite and then call ShowState, which works out the
 * whole look afresh. The sprite goes to targetImage, while the tint reaches the scene through
 * Modify.
 */
#include "platform/widgets/Selectable.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/CanvasGroup.h"

namespace narvelle {

namespace {

constexpr Color kPressedTint{0.75f, 0.75f, 0.75f, 1};
constexpr Color kDisabledTint{0.55f, 0.55f, 0.55f, 1};

}  // namespace

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowState();
}

bool Selectable::AcceptsInput() const {
    // Starts at the control itself, so a group on the same object counts too.
    for (const SceneObject* object = Object(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && !group->Interactable()) return false;
    }
    return _interactable;
}

Transition Selectable::Transition() const {
    const bool hasSprite = _sprites.Highlighted || _sprites.Pressed || _sprites.Disabled;
    return _transition.value_or(hasSprite ? narvelle::Transition::spriteSwap : narvelle::Transition::tint);
}

void Selectable::SetTransition(narvelle::Transition transition) {
    _transition = transition;
    ShowState();
}

void Selectable::SetSpriteState(narvelle::SpriteState sprites) {
    _sprites = std::move(sprites);
    ShowState();
}

void Selectable::OnCreate() {
    if (!targetImage) targetImage = Object()->GetComponentInChildren<Image>();
    _isCreated = true;
    ShowState();
}

void Selectable::OnHide() {
    // No exit or release is waited for once the control is hidden, so it does not come back
    // looking pressed.
    _held = _under = false;
    ShowState();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // A refused press clears both flags, so IsPressed stays false.
    _held = _under = AcceptsInput();
    ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _held = false;
    ShowState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    _under = true;
    ShowState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    _under = false;
    ShowState();
}

void Selectable::ShowState() {
    // Setters may run before targetImage is resolved; OnCreate then shows what they have stored.
    if (!_isCreated) return;
    SpritePtr sprite;
    Color tint;
    if (!_interactable) {
        sprite = _sprites.Disabled;
        tint = kDisabledTint;
    } else if (IsPressed()) {
        sprite = _sprites.Pressed;
        tint = kPressedTint;
    } else if (IsHighlighted()) {
        sprite = _sprites.Highlighted;
    }
    // Without an image to carry it the sprite is dropped, and the state falls back on its tint.
    if (Transition() != narvelle::Transition::spriteSwap || !targetImage) sprite = nullptr;
    if (Transition() == narvelle::Transition::none || sprite) tint = Color::White();
    // An image further down may be another control's too, so it is left alone unless this one swaps sprites.
    if (targetImage && (sprite || _overriding)) targetImage->SetOverrideSprite(sprite);
    // Makes the next state without a sprite pass null once; later ones leave the image alone.
    _overriding = sprite != nullptr;
    if (std::exchange(_tint, tint) != tint && ActiveInScene()) Scene::MarkChanged();
}

REFLECT(Selectable) {
    OPTIONAL_FIELDS(targetImage);
    PROPERTIES(Interactable, Transition, HighlightedSprite, PressedSprite, DisabledSprite);
}

}  // namespace narvelle
