/*
 * Asks the player at a chapter's end whether to continue or to buy time travel. `Show` stores the
 * continuation, and `Continue` closes the popup before running it. `BuyTimeTravel` swaps this
 * popup for the purchase one and passes along a way back.
 */
#include "ui/results/UIPopupChapterEnded.h"

#include "economy/active_items/ActiveItemManager.h"
#include "platform/reflect/Reflect.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/popups/UITimeTravel.h"
#include "ui/status/UIPanelFloatingMainMenu.h"

namespace narvelle {

void UIPopupChapterEnded::OnCreate() {
    UIPopup::OnCreate();
    continueButton->OnClick.Subscribe(this, &UIPopupChapterEnded::Continue);
    buyTimeTravelButton->OnClick.Subscribe(this, &UIPopupChapterEnded::BuyTimeTravel);
}

void UIPopupChapterEnded::Show(Action onContinue) {
    if (!timeTravel) timeTravel = G::ActiveItem()->getTimeTravelActiveItem();
    title->SetText(Localize("UIPopupChapterEnded_Title"));
    continueButtonText->SetText(Localize("UIPopupChapterEnded_ContinueButtonText"));
    buyTimeTravelButtonText->SetText(Localize("UIPopupChapterEnded_BuyTimeTravelButtonText"));
    _OnContinue = std::move(onContinue);
    if (isAnimating) Reset();  // it is wanted back before it has gone
    UIPopup::Show();
}

// Checked every frame, so the offer goes away as soon as time travel is active, even while the
// popup is open.
void UIPopupChapterEnded::OnFrame() { buyTimeTravelButton->SetActive(timeTravel && !timeTravel->Activated()); }

void UIPopupChapterEnded::Continue() {
    if (!_OnContinue) return;
    Hide();
    _OnContinue();
}

void UIPopupChapterEnded::BuyTimeTravel() {
    Hide();
    // `_OnContinue` is kept after the switch, so the popup comes back with the same continuation.
    G::Popup()->floatingMainMenu->timeTravel->ShowPopup(Guard([this] { Show(_OnContinue); }));
}

REFLECT(UIPopupChapterEnded, UIPopup) {
    FIELDS(title, continueButtonText, buyTimeTravelButtonText, continueButton, buyTimeTravelButton);
}

}  // namespace narvelle
