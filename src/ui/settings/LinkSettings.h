#pragma once

#include <string>

#include "platform/base/Settings.h"

namespace narvelle {

/// Where the buttons of the settings and the invite popup lead. The defaults name nothing real.
struct LinkSettings {
    std::string SupportAddress = "support@narvelle.example";
    std::string URLAbout = "https://studio.narvelle.example";
    std::string URLPrivacyPolicy = "https://narvelle.example/privacy_policy.html";
    std::string URLUserAgreement = "https://publisher.narvelle.example";
    std::string URLAffiliateSignUp = "https://narvelle.example/affiliates";
};
BOOST_DESCRIBE_STRUCT(LinkSettings, (),
                      (SupportAddress, URLAbout, URLPrivacyPolicy, URLUserAgreement, URLAffiliateSignUp))

}  // namespace narvelle
