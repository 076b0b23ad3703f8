#pragma once

#include "platform/input/PointerHandler.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Placement.h"

namespace narvelle {

/// How a control shows its state: not at all, by darkening itself and all below it, or by its state sprites. A state
/// that has no sprite is darkened instead.
enum class Transition { none, tint, spriteSwap };
BOOST_DESCRIBE_ENUM(Transition, none, tint, spriteSwap)

struct SpriteState {
    SpritePtr Highlighted;
    SpritePtr Pressed;
    SpritePtr Disabled;
};

/// The base of the controls: it knows whether it is pressed or disabled, and shows it.
class Selectable : public Component, public PointerHandler, public PlacementModifier {
public:
    /// The image that takes the state sprites; by default the first on or below the object.
    Handle<Image> targetImage;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Whether it and every `CanvasGroup` above it are interactable.
    bool AcceptsInput() const;
    bool IsPressed() const { return _held && _under; }

    /// Unless it is set, `spriteSwap` for a control that has a state sprite and `tint` for any other.
    narvelle::Transition Transition() const;
    void SetTransition(narvelle::Transition transition);
    const narvelle::SpriteState& SpriteState() const { return _sprites; }
    void SetSpriteState(narvelle::SpriteState sprites);
    const SpritePtr& HighlightedSprite() const { return _sprites.Highlighted; }
    void SetHighlightedSprite(SpritePtr sprite) { SetSpriteState({sprite, _sprites.Pressed, _sprites.Disabled}); }
    const SpritePtr& PressedSprite() const { return _sprites.Pressed; }
    void SetPressedSprite(SpritePtr sprite) { SetSpriteState({_sprites.Highlighted, sprite, _sprites.Disabled}); }
    const SpritePtr& DisabledSprite() const { return _sprites.Disabled; }
    void SetDisabledSprite(SpritePtr sprite) { SetSpriteState({_sprites.Highlighted, _sprites.Pressed, sprite}); }

    void OnCreate() override;
    void OnHide() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void Modify(Placement& placement) const override { placement.Tint = placement.Tint * _tint; }

protected:
    /// False while a template is still setting it up, when no event may be raised.
    bool IsCreated() const { return _isCreated; }
    virtual bool IsHighlighted() const { return _under; }
    void ShowState();

private:
    bool _interactable = true;
    std::optional<narvelle::Transition> _transition;
    narvelle::SpriteState _sprites;
    Color _tint;
    bool _isCreated = false;
    bool _overriding = false;
    bool _held = false;
    bool _under = false;  ///< the pointer
};

}  // namespace narvelle
