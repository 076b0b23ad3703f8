#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Analytics.h"

namespace narvelle {

struct GraphReply {
    std::string Text;
    std::string Error;
};

/// What the invitation dialog shows. The player picks the recipients.
struct AppRequest {
    std::string Title;
    std::string Message;
    int MaxRecipients = 0;
};

struct AppRequestResult {
    std::string RawText;
    std::string Error;
    bool Cancelled = false;
    std::vector<std::string> Recipients;
};

/// The social network's SDK: login, graph requests, invitations and app events. Callbacks come on the main thread.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    /// `onGameShown` is told false while the network's own screens cover the game, and true afterwards.
    virtual void Initialize(std::function<void()> onCompleted, std::function<void(bool)> onGameShown) = 0;
    virtual void ActivateApp() = 0;

    /// A login outlasts a restart.
    virtual bool IsLoggedIn() const = 0;
    virtual std::string AccessToken() const = 0;
    /// `IsLoggedIn` tells the outcome.
    virtual void LogIn(const std::vector<std::string>& permissions, std::function<void()> onCompleted) = 0;
    virtual void LogOut() = 0;

    virtual void GetGraph(const std::string& query, std::function<void(const GraphReply&)> onReply) = 0;
    virtual void ShowAppRequest(const AppRequest& request,
                                std::function<void(const std::optional<AppRequestResult>&)> onResult) = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const EventParameters& parameters) = 0;
};

}  // namespace narvelle
