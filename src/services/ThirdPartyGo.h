#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace narvelle {

struct EventItem;

/// Starts the push service, and reports the install referrer to the game server.
class ThirdPartyGo : public Component {
public:
    /// Queued once the server has the referrer, until a listener marks it done.
    static constexpr const char* kTrackInstallSuccessEvent = "onTrackInstallSuccess";

    void OnCreate() override;
    void OnBegin() override;

    /// The referrer goes through the event queue, which holds it until there is an account to report it for.
    void OnReceiveReferrer(const std::string& referrer);

private:
    void onEventCalled(EventItem* item);
};

}  // namespace narvelle
