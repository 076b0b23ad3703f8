#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

/// One collectible of the platinum-key tab.
class PlatinumKeyIconMode : public Component {
public:
    void UpdateSprite(SpritePtr newIcon);

    Handle<Image> icon;
    Handle<Label> textHeld;
};

}  // namespace narvelle
