#pragma once

#include <string>
#include <string_view>

#include "platform/base/Context.h"

namespace narvelle {

/// The switches, file names and addresses of a build: resources/GameConfig.json with the user's settings over it.
struct GameConfig {
    /// Where the authoring tools keep the asset.
    static constexpr std::string_view GameConfigAssetName = "GameConfig";
    static constexpr std::string_view GameConfigPath = "_Game/Resources";
    static constexpr std::string_view GameConfigExtension = ".asset";

    bool isUsingOnlineConfig = false;  ///< off: the game server is the one on this machine
    bool isUsingOnlineDialogue = false;
    bool isUsingDebugConsole = false;  ///< opens the log and the console, and selects the development servers
    std::string filenameBootup = "Bootup.json";
    std::string filenameGameDB = "GameDB.json";
    std::string filenameProjectResources = "ProjectResource.json";
    std::string URLServerResourceFileProduction;
    std::string URLServerResourceFileDevelopment;
    std::string APIKEY;
    std::string URLServerAPIProduction;
    std::string URLServerAPIDevelopment;
    std::string URLServerAPILocalhost;

    static GameConfig* Instance();

    const std::string& GetResourceURL() const;
    const std::string& GetAPIURL() const;
    std::string GetPublishPrefix() const { return isUsingDebugConsole ? "DEV" : "PROD"; }
};

}  // namespace narvelle
