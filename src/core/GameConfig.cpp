/*
 * Loads the configuration on first request, checks its file names and keeps it in the current
 * `Context`, where later calls find it. The described members include the API key and the server
 * addresses, while the `REFLECT` block lists the fewer that content expressions can see. The two
 * URL getters choose an address from the switches at each call.
 */
#include "core/GameConfig.h"

#include "core/Accessor.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Settings.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

BOOST_DESCRIBE_STRUCT(GameConfig, (),
                      (isUsingOnlineConfig, isUsingOnlineDialogue, isUsingDebugConsole, filenameBootup, filenameGameDB,
                       filenameProjectResources, URLServerResourceFileProduction, URLServerResourceFileDevelopment,
                       APIKEY, URLServerAPIProduction, URLServerAPIDevelopment, URLServerAPILocalhost))

G_ACCESSOR(GameConfig, GameConfig);

namespace {

/// The start-up files are kept under these names in the cache folder.
GameConfig Checked(GameConfig config) {
    for (const auto& [name, value] : {std::pair{"filenameBootup", &config.filenameBootup},
                                      {"filenameGameDB", &config.filenameGameDB},
                                      {"filenameProjectResources", &config.filenameProjectResources}}) {
        // This throws before `Provide` is reached, so a configuration with a bad name is never
        // stored, and the next call reads and checks it again.
        if (!Files::IsSafeName(*value)) throw JsonError(Format("{}: '{}' leads out of the cache folder", name, *value));
    }
    return config;
}

}  // namespace

GameConfig* GameConfig::Instance() {
    Context& context = Context::Current();
    if (auto* config = context.Find<GameConfig>()) return config;
    return &context.Provide<GameConfig>(std::make_shared<GameConfig>(Checked(Settings::Read<GameConfig>())));
}

const std::string& GameConfig::GetResourceURL() const {
    return isUsingDebugConsole ? URLServerResourceFileDevelopment : URLServerResourceFileProduction;
}

// The online switch is tested first: while it is off the result is the local address, whatever
// `isUsingDebugConsole` says.
const std::string& GameConfig::GetAPIURL() const {
    if (!isUsingOnlineConfig) return URLServerAPILocalhost;
    return isUsingDebugConsole ? URLServerAPIDevelopment : URLServerAPIProduction;
}

// Content expressions must not reach the API key.
REFLECT(GameConfig) {
    FIELDS(isUsingOnlineConfig, isUsingOnlineDialogue, isUsingDebugConsole, filenameBootup, filenameGameDB,
           filenameProjectResources);
    METHODS(GetResourceURL, GetAPIURL, GetPublishPrefix);
}

}  // namespace narvelle
