#pragma once

#include <string>

namespace narvelle {

/// Schedules the phone's local notifications.
class INotifManager {
public:
    virtual ~INotifManager() = default;

    virtual void RegisterNotif() = 0;
    /// `notifTime` is in seconds from now.
    virtual void SendNotif(const std::string& title, const std::string& message, double notifTime) = 0;
    virtual void CancelAllNotif() = 0;
};

}  // namespace narvelle
