#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Placement.h"

namespace narvelle {

/// Fades, or turns off the input of, an object and everything below it.
class CanvasGroup : public Fadeable, public PlacementModifier {
public:
    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override;
    /// Off, its buttons and other controls swallow presses without acting.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Off, presses go through to what lies behind. An alpha of 0 alone does not do that.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    void Modify(Placement& placement) const override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace narvelle
