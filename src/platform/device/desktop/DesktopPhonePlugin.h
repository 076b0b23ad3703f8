#pragma once

#include "platform/device/PhonePlugin.h"

namespace narvelle {

/// Stands in for the phone's side: notifications go to the log, and a shared picture into the data folder's "shared".
class DesktopPhonePlugin : public PhonePlugin {
public:
    bool Bind() override { return true; }
    std::string CurrentActivity() const override { return "the desktop"; }

    void registerLocalNotif() override {}
    /// A newer notification replaces the older.
    void sendLocalNotif(const std::string& title, const std::string& message, double delaySeconds) override;
    void cancelAllLocalNotif() override;
    void share(const ShareRequest& request) override;
    void OpenActivity() override;
    void printKeyHash(const std::string& packageName) override;

private:
    bool _hasNotification = false;
};

}  // namespace narvelle
