#pragma once

#include "platform/widgets/Button.h"

namespace narvelle {

/// The settings' page of links to the web.
class PanelSettingAbout : public Component {
public:
    void OnCreate() override;
    void ClickAboutBtn();
    void ClickPrivacyBtn();
    void ClickUserAgreementBtn();

    Handle<Button> aboutBtn;
    Handle<Button> privacyBtn;
    Handle<Button> userAgreementBtn;
};

}  // namespace narvelle
