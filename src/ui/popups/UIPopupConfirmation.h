#pragma once

#include "ui/framework/PopupData.h"
#include "ui/framework/UIPopup.h"
#include "ui/widgets/ButtonText.h"

namespace narvelle {

/// Shows one queued notification or confirmation.
class UIPopupConfirmation : public UIPopup {
public:
    void OnCreate() override;
    using UIPopup::Show;
    void Show(const PopupData& data);

    Handle<ButtonText> buttonOK;
    Handle<ButtonText> buttonCancel;  ///< none in a notification
    Handle<Label> textDescription;

private:
    void OnButtonPressed(ButtonText* button);

    Action _callback;
};

}  // namespace narvelle
