/*
 * Queues the global rewards that the player has earned and shows them one after another. Init
 * takes over those already waiting and subscribes to later ones, and both go through AddReward.
 * Claiming removes the front reward and hides the popup, and HideFinish then shows the next.
 */
#include "screens/shop/UIPanelGlobalRewards.h"

#include "core/CDebug.h"
#include "core/G.h"
#include "economy/rewards/GlobalRewardManager.h"
#include "platform/reflect/Reflect.h"
#include "ui/framework/Localize.h"

namespace narvelle {

void UIPanelGlobalRewards::Init() {
    // Also brings back a reward that was on show when the floating menu went away.
    if (isInitialized) return Show();
    UIPopup::Init();
    G::GlobalReward()->OnCompleted.Subscribe(this, &UIPanelGlobalRewards::OnGlobalRewardCompleted);
    AddReward(G::GlobalReward()->GlobalRewardsMeetRequirement);
}

void UIPanelGlobalRewards::OnGlobalRewardCompleted(const std::vector<GlobalReward*>& rewards) {
    CDebug::Log("OnGlobalRewardCompleted {}", rewards.size());
    AddReward(rewards);
}

void UIPanelGlobalRewards::AddReward(const std::vector<GlobalReward*>& rewards) {
    _listReward.insert(_listReward.end(), rewards.begin(), rewards.end());
    Show();
}

void UIPanelGlobalRewards::Show() {
    // A reward that arrives while another is on show just waits in the list.
    if (_listReward.empty() || isActive) return;
    UIPopup::Show();
    CDebug::Log("Show global reward {}", _listReward.front());
    textDescription->SetText(Localize(_listReward.front()->Description()));
    textButtonClaim->SetText(Localize("PanelInventory_Achievements_ButtonClaimReward"));
    imageBackground->SetSprite(Resources::Get<Sprite>("Sprites/Initial/pop_up_free_ponies"));
}

void UIPanelGlobalRewards::ButtonClaimPressed() {
    // A second press during the closing animation would otherwise claim the next reward unseen.
    if (isAnimating) return;
    Hide();
    GlobalReward* reward = _listReward.front();
    std::erase(_listReward, reward);
    // The manager's list loses it too, or a panel that is initialized later would queue it again.
    std::erase(G::GlobalReward()->GlobalRewardsMeetRequirement, reward);
    reward->Complete();
}

void UIPanelGlobalRewards::HideFinish() {
    UIPopup::HideFinish();
    // Comes after the base has finished hiding, because Show does nothing while the popup is
    // active.
    Show();
}

REFLECT(UIPanelGlobalRewards, UIPopup) {
    FIELDS(textButtonClaim, textDescription, imageBackground);
    METHODS(ButtonClaimPressed);
}

}  // namespace narvelle
