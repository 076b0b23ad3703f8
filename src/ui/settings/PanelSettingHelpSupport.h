#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"

namespace narvelle {

/// The settings' page that begins a mail to the support.
class PanelSettingHelpSupport : public Component {
public:
    void OnCreate() override;
    void ClickMailToBtn();

    Handle<Button> mailToBtn;
    Handle<Label> textMailto;
};

}  // namespace narvelle
