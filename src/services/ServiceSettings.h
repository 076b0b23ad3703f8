#pragma once

#include <string>

#include "platform/base/Settings.h"

namespace narvelle {

/// The game's addresses and ids at the outside services. The defaults name nothing real.
struct ServiceSettings {
    std::string TAPFILLIATE_URL = "https://narvelle.example";  ///< the game's site, to which referral links lead
    std::string WEB_CLIENT_ID = "000000000000-00000000000000000000000000000000.apps.googleusercontent.com";
    std::string PushAppId = "00000000-0000-0000-0000-000000000000";
    std::string AdsGameId = "0000000";
};
BOOST_DESCRIBE_STRUCT(ServiceSettings, (), (TAPFILLIATE_URL, WEB_CLIENT_ID, PushAppId, AdsGameId))

}  // namespace narvelle
