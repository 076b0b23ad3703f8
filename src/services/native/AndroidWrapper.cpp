/*
 * Binds the phone's plug-in once and forwards calls to it; until a bind succeeds, those calls do
 * nothing.
 */
#include "services/native/AndroidWrapper.h"

#include "core/CDebug.h"
#include "platform/device/PhonePlugin.h"

namespace narvelle {

void AndroidWrapper::Initialize() {
    PhonePlugin& plugin = Service<PhonePlugin>();
    // A failed bind leaves null, which AndroidNotifManager takes over and then throws on use.
    ThirdPartyWrapper = plugin.Bind() ? &plugin : nullptr;
    CDebug::Log("AndroidWrapper : {}, {}, {}", plugin, plugin.CurrentActivity(),
                ThirdPartyWrapper ? PhonePlugin::kClassName : "");
    // Reported even without a plug-in, as the methods here cope with null.
    ReportReady();
}

void AndroidWrapper::ShowLayer() {
    if (ThirdPartyWrapper) ThirdPartyWrapper->OpenActivity();
}

void AndroidWrapper::Share(const std::string& imagePath, const std::string& text) {
    if (ThirdPartyWrapper) ThirdPartyWrapper->share({.Text = text, .Files = {imagePath}, .MimeType = "image/png"});
}

void AndroidWrapper::PrintKeyHash() {
    if (ThirdPartyWrapper) ThirdPartyWrapper->printKeyHash("com.quorvane.orv");
}

}  // namespace narvelle
