#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

namespace narvelle {

/// A paging arrow in the story's skin, as large as its sprite, which pales while it can't be used.
class ArrowBtn : public Component {
public:
    void OnCreate() override;
    void Enable();
    void Disable();

    Handle<Button> btn;
    Handle<Image> img;
    /// Only their base names count.
    SpritePtr normalArrow;
    SpritePtr pressedArrow;
    Color transparant = Color::White().WithAlpha(0.3f);
    Color solid = Color::White();
};

}  // namespace narvelle
