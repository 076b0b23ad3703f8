/*
 * Opens a popup with a hidden tile for each reward and reveals them in turn once it has finished
 * opening. `Show` rebuilds the tiles, `ShowFinish` starts the chain, and a press on either button
 * stops it, runs the callback and closes.
 */
#include "ui/rewards/UIPopupReward.h"

#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"

namespace narvelle {

void UIPopupReward::OnCreate() {
    UIPopup::OnCreate();
    buttonOK->ID = 1;
    closeButton->ID = 2;
    buttonOK->OnEventButtonPressed.Subscribe(this, &UIPopupReward::OnButtonPressed);
    closeButton->OnEventButtonPressed.Subscribe(this, &UIPopupReward::OnButtonPressed);
}

void UIPopupReward::Show(const PopupData& data, const RewardList& listReward) {
    if (ActiveSelf()) return;
    UIPopup::Show();
    // The list is emptied here, so the size passed as index below starts again at 0.
    for (UIItemReward* tile : std::exchange(rewards, {})) tile->Object()->Destroy();
    textTitle->SetText(data.sTitle);
    buttonOK->SetText(data.sOptionYES);
    _callback = data.callback;
    for (const auto& reward : listReward) AddReward(*reward, static_cast<int>(rewards.size()));
}

void UIPopupReward::AddReward(const Reward& reward, int index) {
    UIItemReward* tile = rewards.emplace_back(prefabItemReward->Instantiate<UIItemReward>(containerItemReward));
    tile->InitWithReward(reward, index);
    tile->SetActive(false);
}

void UIPopupReward::ShowFinish() {
    UIPopup::ShowFinish();
    if (!rewards.empty()) AnimateReward(0);
}

void UIPopupReward::AnimateReward(int index) {
    // Each step schedules the next: three tiles appear at 0, 1 and 2 seconds.
    _reveal = Tweens::Sequence(this).AppendInterval(index == 0 ? 0 : 1).OnComplete([this, index] {
        rewards.at(index)->SetActive(true);
        rewards.at(index)->AnimateValue();
        // The base version is named on purpose, as the override would start the reveal again at
        // tile 0.
        index + 1 < std::ssize(rewards) ? AnimateReward(index + 1) : UIPopup::ShowFinish();
    });
}

void UIPopupReward::OnButtonPressed() {
    _reveal.Kill();
    // Taken out before it is called, so a second press can't run it again.
    if (const Action callback = std::exchange(_callback, nullptr)) callback();
    Hide();
}

REFLECT(UIPopupReward, UIPopup) { FIELDS(buttonOK, closeButton, textTitle, prefabItemReward, containerItemReward); }

}  // namespace narvelle
