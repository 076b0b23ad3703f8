#include "core/GameConfig.h"

#include "core/Accessor.h"
#include "platform/base/Settings.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

BOOST_DESCRIBE_STRUCT(GameConfig, (),
                      (isUsingOnlineConfig, isUsingOnlineDialogue, isUsingDebugConsole, filenameBootup, filenameGameDB,
                       filenameProjectResources, URLServerResourceFileProduction, URLServerResourceFileDevelopment,
                       APIKEY, URLServerAPIProduction, URLServerAPIDevelopment, URLServerAPILocalhost))

G_ACCESSOR(GameConfig, GameConfig);

GameConfig* GameConfig::Instance() {
    Context& context = Context::Current();
    if (auto* config = context.Find<GameConfig>()) return config;
    return &context.Provide<GameConfig>(std::make_shared<GameConfig>(Settings::Read<GameConfig>()));
}

const std::string& GameConfig::GetResourceURL() const {
    return isUsingDebugConsole ? URLServerResourceFileDevelopment : URLServerResourceFileProduction;
}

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
