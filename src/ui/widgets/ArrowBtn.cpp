#include "ui/widgets/ArrowBtn.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

void ArrowBtn::OnCreate() {
    // The button swaps the two as the pointer goes down, up and out, and the image's extension keeps them skinned.
    img->SetSprite(normalArrow);
    img->SetNativeSize();
    btn->SetPressedSprite(pressedArrow);
}

void ArrowBtn::Enable() {
    if (btn->Interactable()) return;
    btn->SetInteractable(true);
    img->SetColor(solid);
}

void ArrowBtn::Disable() {
    if (!btn->Interactable()) return;
    btn->SetInteractable(false);
    img->SetColor(transparant);
}

REFLECT(ArrowBtn) { FIELDS(btn, img, normalArrow, pressedArrow, transparant, solid); }

}  // namespace narvelle
