#pragma once

#include <string>
#include <vector>

#include "platform/base/Event.h"

namespace narvelle {

/// The arguments of the plug-in's "share" that follow the activity.
struct ShareRequest {
    std::string Text;
    std::string Url;
    std::string Subject;
    std::vector<std::string> Files;
    std::string MimeType;
    std::string ChooserTitle;

    bool operator==(const ShareRequest&) const = default;
};

/// The game's own class on the phone's side. The methods bear that class's names, and the host passes the current
/// activity to those that take one.
class PhonePlugin {
public:
    static constexpr const char* kClassName = "com.quorvane.lumothirdparty.ThirdPartyWrapper";

    virtual ~PhonePlugin() = default;

    /// Raised with the text that the store gave the installation.
    Event<const std::string&> OnInstallReferrer;

    /// False when the class is missing from the build.
    virtual bool Bind() = 0;
    /// A description of the player class's "currentActivity", for the log.
    virtual std::string CurrentActivity() const = 0;

    virtual void registerLocalNotif() = 0;
    virtual void sendLocalNotif(const std::string& title, const std::string& message, double delaySeconds) = 0;
    virtual void cancelAllLocalNotif() = 0;
    virtual void share(const ShareRequest& request) = 0;
    virtual void OpenActivity() = 0;
    virtual void printKeyHash(const std::string& packageName) = 0;
};

}  // namespace narvelle
