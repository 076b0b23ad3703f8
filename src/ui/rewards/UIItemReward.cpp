/*
 * Prepares a reward tile in two steps: `InitWithReward` picks the icon, stores the amount and
 * leaves the label at "0", and `AnimateValue` later counts up to the stored amount.
 */
#include "ui/rewards/UIItemReward.h"

#include "core/AnimationUtil.h"
#include "core/G.h"
#include "economy/rewards/Reward.h"
#include "platform/reflect/Reflect.h"
#include "ui/framework/UIManager.h"

namespace narvelle {
namespace {

SpritePtr IconOf(RewardType type) {
    switch (type) {
        case RewardType::PlatinumKey: return G::UI()->GetSkinSprite("icon_platinum_key_circle");
        case RewardType::TimeTravel: return G::UI()->GetSkinSprite("icon_time_travel");
        // Null tells `InitWithReward` to leave the picture alone.
        case RewardType::FreeVadUzid: return nullptr;
        default: return G::UI()->GetSpriteReward(type);
    }
}

}  // namespace

void UIItemReward::InitWithReward(const Reward& reward, int index) {
    _itemID = index;
    if (SpritePtr icon = IconOf(reward.Type())) imageIcon->SetSprite(std::move(icon));
    textQuantity->SetText("0");
    rewardQuantity = reward.RewardValue();
}

// Reads the amount stored by `InitWithReward`; for a reward of 250 the label runs from 0 to 250.
void UIItemReward::AnimateValue() { AnimationUtil::AnimateScore(0, rewardQuantity, textQuantity, nullptr, 1); }

REFLECT(UIItemReward) { FIELDS(imageIcon, textQuantity); }

}  // namespace narvelle
