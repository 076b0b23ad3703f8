#pragma once

#include "platform/tween/Tween.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

class Reward;

/// A reward's icon and amount, with the animations that announce it.
class RewardItem : public Component {
public:
    /// These two activate the tile, with its label at "0".
    void InitWithReward(const Reward& reward);
    void InitWithInventory(int inventoryID, double value);

    /// Fades in, lets the icon rise and fades out, in a second and a half.
    void AnimateShowWink();
    void AnimateScaleUp(Action onComplete);
    void AnimateScore();
    void KillAnimateScore();

    Handle<Image> icon;
    Handle<Label> quantityLabel;
    Handle<CanvasGroup> canvasGroup;
    double rewardValue = 0;
    bool isAnimated = false;  ///< the count-up has run to its end

private:
    void Init(SpritePtr picture, double value);

    Tween tween;
    Tween _wink;
    std::optional<Vec2> _iconHome;
};

}  // namespace narvelle
