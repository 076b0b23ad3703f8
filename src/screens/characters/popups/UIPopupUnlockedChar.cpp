/*
 * Pops in the unlocked characters page by page and then the rewards on a last page. Show fills
 * both pools and resets the counters, and ShowNextPage starts each page; within it, a tile's
 * finished tween starts the next, through AnimateSequentially or AnimateReward. isAnimate blocks
 * the next button while a page runs, and once the reward page is done that button closes the
 * popup.
 */
#include "screens/characters/popups/UIPopupUnlockedChar.h"

#include "platform/reflect/Reflect.h"
#include "platform/widgets/Layout.h"
#include "services/ShareSocialManager.h"
#include "services/ThirdPartyManager.h"
#include "ui/framework/Localize.h"
#include "ui/rewards/RewardItem.h"

namespace narvelle {

void UIPopupUnlockedChar::OnCreate() {
    UIPopup::OnCreate();
    charPool.Init("char_item", prefabCharItem, charItemParent, charPerAnimationStart);
    rewardPool.Init("reward_item", prefabRewardItem, charItemParent, 2);
}

void UIPopupUnlockedChar::Show(const std::vector<Character*>& characters, int chapterId, const RewardList& rewards) {
    rewardPool.Refill(rewards, [](RewardItem* tile, const auto& reward) { tile->InitWithReward(*reward); });
    // The tiles are filled now but wait in the list until AnimateReward takes them by index.
    rewardPool.KillAll();
    _totalRewards = static_cast<int>(rewards.size());
    rewardIterator = 0;
    _rewardPageShown = false;

    charPool.KillAll();
    for (const Character* character : characters) InitCharacter(character);
    totalChar = static_cast<int>(characters.size());
    charPerAnimation = charPerAnimationStart;
    currAnimationSeqIndex = 0;

    title->SetText(Localize("UIPopupUnlockedChar_Title", chapterId));
    description->SetText(Localize("UIPopupUnlockedChar_Desc", totalChar));
    textButtonNext->SetText(Localize("UIPopupUnlockedChar_ButtonNext"));
    Show();
    ShowNextPage();
}

void UIPopupUnlockedChar::InitCharacter(const Character* character) { charPool.GetNewObject()->Init(character); }

void UIPopupUnlockedChar::ShowNextPage() {
    isAnimate = true;
    // KillAll leaves the tiles in the list, so the loop below can still reach them by index.
    charPool.KillAll();
    if (currAnimationSeqIndex >= totalChar) return AnimateReward();
    // The whole page takes its room at once, so that no tile is pushed aside by the next.
    for (int i = currAnimationSeqIndex; i < std::min(charPerAnimation, totalChar); ++i) {
        charPool.GetList()[i]->SetActive(true);
    }
    // The scrolling in AnimateSequentially needs the positions of the tiles just switched on.
    Layout::Flush();
    AnimateSequentially();
}

void UIPopupUnlockedChar::AnimateSequentially() {
    CharacterItem* tile = charPool.GetList().at(currAnimationSeqIndex);
    scrollItems->ScrollIntoView(tile->Object());
    tile->AnimateScaleUp([this] { OnScaleUpAnimateFinish(); });
}

void UIPopupUnlockedChar::OnScaleUpAnimateFinish() {
    if (++currAnimationSeqIndex < std::min(charPerAnimation, totalChar)) return AnimateSequentially();
    isAnimate = false;
    // With 12 characters the pages end at 5, 10 and 12, the last one cut short by totalChar; the
    // next press then finds index 12 and goes on to the rewards.
    charPerAnimation *= 2;
}

void UIPopupUnlockedChar::AnimateReward() {
    // Comes back here after each tile; without rewards it goes straight to the end and unlocks the
    // button.
    if (rewardIterator < _totalRewards) {
        RewardItem* tile = rewardPool.GetList()[rewardIterator++];
        return tile->AnimateScaleUp([this] { AnimateReward(); });
    }
    rewardPool.Iterate([](RewardItem* tile) { tile->AnimateScore(); }, true);
    _rewardPageShown = true;
    isAnimate = false;
}

void UIPopupUnlockedChar::ClickNextBtn() {
    if (isAnimate) return;
    if (!_rewardPageShown) return ShowNextPage();
    rewardPool.Iterate([](RewardItem* tile) { tile->KillAnimateScore(); }, true);
    Hide();
}

void UIPopupUnlockedChar::ClickShareBtn() {
    G::ThirdParty()->ShareSocial()->ShareScreenshotWithText("test share text");
}

REFLECT(UIPopupUnlockedChar, UIPopup) {
    FIELDS(title, description, textButtonNext, scrollItems, charItemParent, prefabCharItem, prefabRewardItem);
    METHODS(ClickNextBtn, ClickShareBtn);
}

}  // namespace narvelle
