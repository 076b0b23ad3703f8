/*
 * Builds the profile from an id kept in the preferences, so that repeated sign-ins meet the same
 * person.
 */
#include "platform/device/desktop/TestProfile.h"

#include "platform/base/Context.h"
#include "platform/base/Format.h"
#include "platform/storage/KeyStore.h"
#include "platform/storage/Preferences.h"

namespace narvelle {

TestProfile TestProfile::OfThisDevice() {
    constexpr const char* kIdKey = "Desktop.TestProfileId";
    Preferences& preferences = Service<Preferences>();
    // Made on first use. Deleting the key would create a new person, with another id and email.
    if (!preferences.HasKey(kIdKey)) preferences.SetString(kIdKey, KeyStore::RandomSecret(4));
    const std::string id = preferences.GetString(kIdKey);
    return {id, "Robin Tester", Format("robin.{}@narvelle.example", id)};
}

std::string TestProfile::Introduction() const {
    return Format("Continue with this computer's test profile?\n\n{}\n{}", Name, Email);
}

}  // namespace narvelle
