#pragma once

#include <string>

#include "platform/base/Context.h"
#include "platform/base/Event.h"

namespace narvelle {

/// What the rules need of the player's game-server account, without knowing the account engine.
class PlayerAccount {
public:
    /// From the saved user record; empty until an account has been registered.
    static std::string UserName();
    /// The account engine raises this whenever the game server has accepted the login.
    static Event<>& OnLoggedOn() { return Service<PlayerAccount>()._onLoggedOn; }

private:
    Event<> _onLoggedOn;
};

}  // namespace narvelle
