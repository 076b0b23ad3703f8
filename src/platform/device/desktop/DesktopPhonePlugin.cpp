/*
 * Logs what the phone would do. Sharing also copies the files through KeepCopy and shows the text
 * and the outcome in a sheet whose answer nobody awaits.
 */
#include "platform/device/desktop/DesktopPhonePlugin.h"

#include "platform/base/DateTime.h"
#include "platform/base/Log.h"
#include "platform/device/desktop/DeviceSheet.h"
#include "platform/scene/Application.h"

namespace narvelle {
namespace {

Path KeepCopy(const Path& file) {
    const std::string stem = "narvelle-" + DateTime::Now().ToString("yyyyMMdd-HHmmss");
    const Path folder = Application::DataFolder() / "shared";
    Path copy = folder / (stem + file.extension().string());
    // The stem is exact to the second, so files shared together collide. Two PNGs in one second
    // become stem.png and stem-2.png.
    for (int number = 2; Files::Exists(copy); ++number)
        copy = folder / Format("{}-{}{}", stem, number, file.extension().string());
    Files::Write(copy, Files::Read(file));
    return copy;
}

}  // namespace

void DesktopPhonePlugin::sendLocalNotif(const std::string& title, const std::string& message, double delaySeconds) {
    // The exchange reads the old flag and sets it in one step. The first notification logs no
    // suffix, the second one does, and cancelling resets this.
    const char* replaces = std::exchange(_hasNotification, true) ? ", in place of the last" : "";
    Log::Info("Phone stand-in: notification in {:f0} s{}: {} {}", delaySeconds, replaces, title, message);
}

void DesktopPhonePlugin::cancelAllLocalNotif() {
    _hasNotification = false;
    Log::Info("Phone stand-in: notifications cancelled");
}

void DesktopPhonePlugin::share(const ShareRequest& request) {
    std::string outcome;
    try {
        // The first failure ends the loop. Copies already made stay and keep their lines in the
        // outcome, followed by the error.
        for (const std::string& file : request.Files)
            outcome += Format("\n\nThe picture is saved as\n{}", KeepCopy(file));
    } catch (const FileError& error) {
        outcome += Format("\n\nThe picture could not be saved.\n{}", error.what());
    }
    Log::Info("Phone stand-in: shared {}{}", request.Text, outcome);
    DeviceSheet::Open("ShareSheet", "Share", request.Text + outcome);
}

void DesktopPhonePlugin::OpenActivity() { Log::Info("Phone stand-in: the desktop has no activity to open"); }

void DesktopPhonePlugin::printKeyHash(const std::string& packageName) {
    Log::Info("Phone stand-in: {} has no key hash on the desktop", packageName);
}

}  // namespace narvelle
