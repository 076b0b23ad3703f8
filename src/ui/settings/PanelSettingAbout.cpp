/*
 * Connects three buttons to web links. Each click handler picks a field of `LinkSettings`, and
 * `Open` reads the settings and passes the address to the link opener.
 */
#include "ui/settings/PanelSettingAbout.h"

#include "platform/device/LinkOpener.h"
#include "platform/reflect/Reflect.h"
#include "ui/settings/LinkSettings.h"

namespace narvelle {
namespace {

// Taking a pointer to member lets the handlers share this code, with the settings read at the
// click.
void Open(std::string LinkSettings::*link) { Service<LinkOpener>().Open(Settings::Read<LinkSettings>().*link); }

}  // namespace

void PanelSettingAbout::OnCreate() {
    aboutBtn->OnClick.Subscribe(this, &PanelSettingAbout::ClickAboutBtn);
    privacyBtn->OnClick.Subscribe(this, &PanelSettingAbout::ClickPrivacyBtn);
    userAgreementBtn->OnClick.Subscribe(this, &PanelSettingAbout::ClickUserAgreementBtn);
}

void PanelSettingAbout::ClickAboutBtn() { Open(&LinkSettings::URLAbout); }

void PanelSettingAbout::ClickPrivacyBtn() { Open(&LinkSettings::URLPrivacyPolicy); }

void PanelSettingAbout::ClickUserAgreementBtn() { Open(&LinkSettings::URLUserAgreement); }

REFLECT(PanelSettingAbout) { FIELDS(aboutBtn, privacyBtn, userAgreementBtn); }

}  // namespace narvelle
