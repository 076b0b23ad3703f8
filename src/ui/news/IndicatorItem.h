#pragma once

#include "platform/widgets/Image.h"

namespace narvelle {

/// One page dot, in the story's skin.
class IndicatorItem : public Component {
public:
    void OnShow() override;
    void Activate() { img->SetSprite(on); }
    void Deactivate() { img->SetSprite(off); }

    Handle<Image> img;
    SpritePtr on;
    SpritePtr off;
};

}  // namespace narvelle
