/*
 * Drives the time travel button, which opens the purchase popup while the item is inactive and
 * shows a countdown while it is active. `OnShow` writes the title first, then looks the item up,
 * then updates the timer, which may replace the title with the time left.
 */
#include "ui/status/ButtonTimeTravel.h"

#include "economy/active_items/ActiveItemManager.h"
#include "platform/reflect/Reflect.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/popups/UITimeTravel.h"
#include "ui/status/UIPanelFloatingMainMenu.h"

namespace narvelle {

void ButtonTimeTravel::OnCreate() {
    for (Button* button : {buttonTimeTravel, iconTimeTravel}) {
        if (button) button->OnClick.Subscribe(this, &ButtonTimeTravel::ButtonPressedTimeTravel);
    }
}

void ButtonTimeTravel::OnShow() {
    UpdateLocalization();
    InitTimeTravel();
    UpdateTimeTravelTimer();
}

void ButtonTimeTravel::UpdateLocalization() {
    textButtonTimeTravel->SetText(Localize("UIPanelChapter_ButtonTimeTravel"));
}

void ButtonTimeTravel::InitTimeTravel() {
    // Looked up again at each showing until it is found, then kept.
    if (timeTravel) return;
    timeTravel = G::ActiveItem()->getTimeTravelActiveItem();
    isTimeTravelActivated = timeTravel && timeTravel->Activated();
    SetInteractable(timeTravel ? -1 : 0);
}

void ButtonTimeTravel::UpdateTimeTravelTimer() {
    if (!timeTravel) return;
    // Compares the remembered state with the present one and stores the latter, so buttons and
    // title are refreshed only on a change.
    if (std::exchange(isTimeTravelActivated, timeTravel->Activated()) != timeTravel->Activated()) {
        SetInteractable(-1);
        UpdateLocalization();
    }
    if (!isTimeTravelActivated) return;
    // Held at zero: 4 minutes 7 seconds reads 04:07, and an overrun timer 00:00.
    const TimeSpan left = std::max(timeTravel->ActiveTimer().TimeRemaining(), TimeSpan());
    textButtonTimeTravel->SetText(Format("{:d2}:{:d2}", left.Minutes(), left.Seconds()));
}

void ButtonTimeTravel::SetInteractable(int val) {
    // 1 enables and 0 disables; another value, such as -1, enables only while time travel isn't
    // active.
    const bool interactable = val == 1 || (val != 0 && !isTimeTravelActivated);
    for (Button* button : {buttonTimeTravel, iconTimeTravel}) {
        if (button) button->SetInteractable(interactable);
    }
}

void ButtonTimeTravel::ButtonPressedTimeTravel() {
    if (timeTravel && !timeTravel->Activated()) G::Popup()->floatingMainMenu->timeTravel->ShowPopup();
}

REFLECT(ButtonTimeTravel) {
    FIELDS(buttonTimeTravel, textButtonTimeTravel);
    OPTIONAL_FIELDS(iconTimeTravel);
}

}  // namespace narvelle
