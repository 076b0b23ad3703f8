#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

class Character;

/// A character's tile in the popup of the unlocked characters.
class CharacterItem : public Component {
public:
    /// Leaves it active, but too small to see.
    void Init(const Character* character);
    void AnimateScaleUp(Action onFinish);

private:
    friend Reflection<CharacterItem>;

    Handle<Image> avatar, typeImg;
    Handle<Label> nameLabel;
};

}  // namespace narvelle
