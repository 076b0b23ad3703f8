#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

class Reward;

/// A tile of the reward popup.
class UIItemReward : public Component {
public:
    /// A reward that has no icon leaves the template's.
    void InitWithReward(const Reward& reward, int index);
    /// Counts up to the reward's configured amount.
    void AnimateValue();

    Handle<Image> imageIcon;
    Handle<Label> textQuantity;
    double rewardQuantity = 0;
    int _itemID = -1;  ///< the position in the popup
};

}  // namespace narvelle
