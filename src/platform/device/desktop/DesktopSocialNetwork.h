#pragma once

#include "platform/base/Owner.h"
#include "platform/device/SocialNetwork.h"

namespace narvelle {

class DeviceSheet;

/// Stands in for the social network with the `TestProfile` and a few made-up friends. Nothing leaves the computer.
class DesktopSocialNetwork : public SocialNetwork, public Owner {
public:
    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> onCompleted, std::function<void(bool)> onGameShown) override;
    void ActivateApp() override {}

    bool IsLoggedIn() const override;
    std::string AccessToken() const override { return IsLoggedIn() ? _token : ""; }
    void LogIn(const std::vector<std::string>& permissions, std::function<void()> onCompleted) override;
    void LogOut() override;

    void GetGraph(const std::string& query, std::function<void(const GraphReply&)> onReply) override;
    void ShowAppRequest(const AppRequest& request,
                        std::function<void(const std::optional<AppRequestResult>&)> onResult) override;
    /// The analytics stand-in logs the events that carry a value, so this one leaves them out.
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const EventParameters& parameters) override;

private:
    DeviceSheet* CoverGame(const std::string& templateName, const std::string& title, const std::string& body);

    bool _initialized = false;
    std::string _token;
    std::function<void(bool)> _onGameShown;
    int _openSheets = 0;
};

}  // namespace narvelle
