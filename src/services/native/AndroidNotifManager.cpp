/*
 * Passes the game's local notifications to the phone's plug-in. Initialize borrows the plug-in
 * from the AndroidWrapper, which therefore has to be bound first, and the operations reach it
 * through Plugin().
 */
#include "services/native/AndroidNotifManager.h"

#include "core/CDebug.h"
#include "core/G.h"
#include "platform/device/PhonePlugin.h"
#include "services/ThirdPartyManager.h"
#include "services/native/AndroidWrapper.h"
#include "services/native/NotificationManager.h"

namespace narvelle {

void AndroidNotifManager::Initialize() {
    const auto* bridge = dynamic_cast<AndroidWrapper*>(G::ThirdParty()->Native());
    // The cast also gives null when the native bridge is of another class, such as the editor's.
    if (!bridge) throw std::runtime_error("Wrapper is null...");
    _thirdPartyWrapper = bridge->ThirdPartyWrapper;
    // Throws when the wrapper holds no bound plug-in, so readiness is reported only once the
    // registration call has returned.
    RegisterNotif();
    ReportReady();
}

void AndroidNotifManager::Start() {
    CDebug::Log("AndroidNotifManager.Start");
    IThirdParty::Start();
}

void AndroidNotifManager::Stop() {
    CDebug::Log("AndroidNotifManager.Stop");
    IThirdParty::Stop();
}

void AndroidNotifManager::Pause() {
    CDebug::Log("AndroidNotifManager.Pause");
    IThirdParty::Pause();
    // NotificationManager decides whether there is a key to announce, and skips it when the key
    // timer isn't running.
    G::Notification()->GenerateLocalNotification(LocalNotificationType::FreeKey);
}

void AndroidNotifManager::Reset() {
    CDebug::Log("AndroidNotifManager.Reset");
    CancelAllNotif();
}

void AndroidNotifManager::RegisterNotif() { Plugin().registerLocalNotif(); }

void AndroidNotifManager::SendNotif(const std::string& title, const std::string& message, double notifTime) {
    Plugin().sendLocalNotif(title, message, notifTime);
}

void AndroidNotifManager::CancelAllNotif() { Plugin().cancelAllLocalNotif(); }

PhonePlugin& AndroidNotifManager::Plugin() const {
    if (!_thirdPartyWrapper) throw std::runtime_error("AndroidNotifManager.ThirdPartyWrapper is null !!!");
    return *_thirdPartyWrapper;
}

}  // namespace narvelle
