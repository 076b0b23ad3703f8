/*
 * Labels the support button and, on a click, opens a mail link with the subject and body filled
 * in.
 */
#include "ui/settings/PanelSettingHelpSupport.h"

#include "platform/device/LinkOpener.h"
#include "platform/reflect/Reflect.h"
#include "ui/settings/LinkSettings.h"

namespace narvelle {

void PanelSettingHelpSupport::OnCreate() {
    mailToBtn->OnClick.Subscribe(this, &PanelSettingHelpSupport::ClickMailToBtn);
    textMailto->SetText("Contact Us");
}

void PanelSettingHelpSupport::ClickMailToBtn() {
    // Subject and body are parts of a URL, so spaces are written as %20 and line breaks as %0A.
    Service<LinkOpener>().Open(
        "mailto:" + Settings::Read<LinkSettings>().SupportAddress +
        "?subject=Issue%20reported%20from%20Narvelle"
        "&body=Hi%20Support%20team.%0A%0AI%20discovered%20an%20issue%20with%20the%20Narvelle%20app.");
}

REFLECT(PanelSettingHelpSupport) { FIELDS(mailToBtn, textMailto); }

}  // namespace narvelle
