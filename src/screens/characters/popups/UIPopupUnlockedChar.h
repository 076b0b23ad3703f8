#pragma once

#include "core/collections/ObjectPool.h"
#include "economy/rewards/Reward.h"
#include "platform/widgets/ScrollView.h"
#include "screens/characters/popups/CharacterItem.h"
#include "ui/framework/UIPopup.h"

namespace narvelle {

class RewardItem;

/// Pops in the characters that a chapter unlocked, page by page, and then the rewards that it paid.
class UIPopupUnlockedChar : public UIPopup {
public:
    /// The first page's length; each page ends at twice the end of the one before.
    static constexpr int charPerAnimationStart = 5;

    void OnCreate() override;
    using UIPopup::Show;
    /// Without characters it begins with the rewards.
    void Show(const std::vector<Character*>& characters, int chapterId, const RewardList& rewards);
    void ClickNextBtn();
    void ClickShareBtn();

    void InitCharacter(const Character* character);
    void AnimateSequentially();
    void OnScaleUpAnimateFinish();
    void AnimateReward();

private:
    friend Reflection<UIPopupUnlockedChar>;

    void ShowNextPage();

    Handle<Label> title, description, textButtonNext;
    Handle<ScrollView> scrollItems;
    Handle<SceneObject> charItemParent;
    TemplatePtr prefabCharItem, prefabRewardItem;
    ObjectPool<CharacterItem> charPool;
    ObjectPool<RewardItem> rewardPool;
    int totalChar = 0;
    int charPerAnimation = charPerAnimationStart;  ///< where the current page ends
    int currAnimationSeqIndex = 0;                 ///< the next character to pop in
    int _totalRewards = 0;
    int rewardIterator = 0;
    bool _rewardPageShown = false;
    bool isAnimate = false;
};

}  // namespace narvelle
