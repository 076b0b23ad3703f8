/*
 * Fills a popup with one or two buttons from a PopupData and runs its callback if the player
 * agrees. Both buttons lead to one handler, which tells them apart by ID.
 */
#include "ui/popups/UIPopupConfirmation.h"

#include "core/CDebug.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

void UIPopupConfirmation::OnCreate() {
    UIPopup::OnCreate();
    // The handler takes this ID for consent, so the cancel button must carry another.
    buttonOK->ID = 1;
    buttonOK->OnEventButtonPressed.Subscribe(this, &UIPopupConfirmation::OnButtonPressed);
    if (buttonCancel) buttonCancel->OnEventButtonPressed.Subscribe(this, &UIPopupConfirmation::OnButtonPressed);
}

void UIPopupConfirmation::Show(const PopupData& data) {
    Show();
    CDebug::Log("UIPopupConfirmation show");
    textDescription->SetText(data.sDescription);
    buttonOK->SetText(data.sOptionYES);
    if (buttonCancel) buttonCancel->SetText(data.sOptionNO);
    // Assigned even when empty, so that an earlier popup's callback can't run for this one.
    _callback = data.callback;
}

void UIPopupConfirmation::OnButtonPressed(ButtonText* button) {
    // First, so that a callback that throws can't leave the popup standing.
    Hide();
    if (button->ID == buttonOK->ID && _callback) _callback();
}

REFLECT(UIPopupConfirmation, UIPopup) {
    FIELDS(buttonOK, textDescription);
    OPTIONAL_FIELDS(buttonCancel);
}

}  // namespace narvelle
