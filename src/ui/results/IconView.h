#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

class Inventory;

/// A collectible's picture with an amount.
class IconView : public Component {
public:
    void Set(Inventory* item);
    /// An item of which there is none pales.
    void SetAmount(int value);

    Handle<Image> icon;
    Handle<Label> amountText;
    Inventory* inventory = nullptr;
};

}  // namespace narvelle
