/*
 * Shows a reward's picture and amount and plays its announcing animations. Both public
 * initialisers end in `Init`, which stores the value that `AnimateShowWink` and `AnimateScore`
 * read later, so one of them comes first.
 */
#include "ui/rewards/RewardItem.h"

#include "core/AnimationUtil.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/rewards/Reward.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"
#include "ui/framework/UIManager.h"

namespace narvelle {

void RewardItem::InitWithReward(const Reward& reward) {
    Init(G::UI()->GetSpriteReward(reward.Type()), reward.RewardValue());
}

void RewardItem::InitWithInventory(int inventoryID, double value) {
    const Inventory* item = G::Inventory()->GetInventory(inventoryID);
    // An unknown ID gives an empty picture instead of a null dereference.
    Init(item ? G::UI()->atlasInventory->GetSprite(item->ImageName()) : nullptr, value);
}

void RewardItem::Init(SpritePtr picture, double value) {
    SetActive(true);
    icon->SetSprite(std::move(picture));
    quantityLabel->SetText("0");
    rewardValue = value;
}

void RewardItem::AnimateShowWink() {
    constexpr float kStep = 0.5f;
    constexpr float kRise = 50;
    _wink.Kill();
    // The resting position is recorded once and restored on each call. With a home at 20 the icon
    // rises to 70; a replay cut in at 45 still starts from 20 and doesn't drift upwards.
    if (!_iconHome) _iconHome = icon->Object()->AnchoredPosition();
    icon->Object()->SetAnchoredPosition(*_iconHome);
    canvasGroup->SetAlpha(0);
    quantityLabel->SetText(FormatN(rewardValue));
    _wink = Tweens::Sequence(this)
                .Append(Tweens::Fade(canvasGroup, 1, kStep))
                .Append(Tweens::AnchoredMoveY(icon, _iconHome->Y + kRise, kStep))
                .Append(Tweens::Fade(canvasGroup, 0, kStep));
}

void RewardItem::AnimateScaleUp(Action onComplete) {
    // Shrunk before it is activated, so the tile doesn't flash at full size.
    Object()->SetScale({0, 0});
    SetActive(true);
    Tweens::Scale(this, 1, 0.3f).OnComplete(std::move(onComplete));
}

void RewardItem::AnimateScore() {
    tween = AnimationUtil::AnimateScore(
        0, rewardValue, quantityLabel, [this] { isAnimated = true; }, 1);
}

void RewardItem::KillAnimateScore() { tween.Kill(); }

REFLECT(RewardItem) { FIELDS(icon, quantityLabel, canvasGroup); }

}  // namespace narvelle
