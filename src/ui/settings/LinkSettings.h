#pragma once

#include <string>

#include "platform/base/Settings.h"

namespace narvelle {

/// Where the settings' buttons lead. The defaults name nothing real.
struct LinkSettings {
    std::string SupportAddress = "support@narvelle.example";
    std::string URLAbout = "https://studio.narvelle.example";
    std::string URLPrivacyPolicy = "https://narvelle.example/privacy_policy.html";
    std::string URLUserAgreement = "https://publisher.narvelle.example";
};
BOOST_DESCRIBE_STRUCT(LinkSettings, (), (SupportAddress, URLAbout, URLPrivacyPolicy, URLUserAgreement))

}  // namespace narvelle
