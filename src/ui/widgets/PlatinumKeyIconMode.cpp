/*
 * Swaps the icon, then resizes it, in that order so the size fits the new sprite.
 */
#include "ui/widgets/PlatinumKeyIconMode.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

void PlatinumKeyIconMode::UpdateSprite(SpritePtr newIcon) {
    icon->SetSprite(std::move(newIcon));
    icon->SetNativeSize();
}

REFLECT(PlatinumKeyIconMode) { FIELDS(icon, textHeld); }

}  // namespace narvelle
