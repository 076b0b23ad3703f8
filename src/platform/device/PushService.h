#pragma once

#include <functional>
#include <string>

#include "platform/base/Enum.h"

namespace narvelle {

/// How a push shows that arrives while the game is in front.
enum class InFocusDisplay { None, InAppAlert, Notification };
BOOST_DESCRIBE_ENUM(InFocusDisplay, None, InAppAlert, Notification)

/// The push-notification SDK.
class PushService {
public:
    virtual ~PushService() = default;

    virtual void Start(const std::string& appId, InFocusDisplay display, std::function<void()> onOpened) = 0;
};

}  // namespace narvelle
