#include <iostream>

#include "app/Initializer.h"
#include "core/GameConfig.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/FileLock.h"
#include "platform/base/JsonValue.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/device/desktop/BrowserLinkOpener.h"
#include "platform/host/CommandLine.h"
#include "platform/host/WindowHost.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "platform/storage/KeyStore.h"

namespace narvelle {
namespace {

/// Settings are a few lines; anything much larger is no config file.
constexpr std::uintmax_t kLargestConfig = 1 << 20;

void Play(const CommandLine& arguments) {
    ApplicationSetup setup{.DataFolder = arguments.DataFolder};
    if (!arguments.ConfigFile.empty()) setup.Settings = Files::Read(arguments.ConfigFile, kLargestConfig);

    std::error_code error;
    std::filesystem::create_directories(setup.DataFolder, error);
    if (error) throw FileError(Format("Can't make the data folder {}: {}", setup.DataFolder, error.message()));
    // Two copies would write their saves over each other's.
    const FileLock lock(setup.DataFolder);
    if (lock.IsRefused()) throw std::runtime_error(Format("The game is already running on {}", setup.DataFolder));

    setup.Provide = [&](Context& context) {
        // Read now, so that a mistake in them ends the program before it has begun.
        GameConfig::Instance();
        Settings::ReadAll();
        context.Get<Log>().OpenFile(arguments.DataFolder / "logs" / "narvelle.log");
        context.Get<Log>().EchoToTerminal = arguments.Verbose;
        // A key that can't be read ends it too, before anything could begin a new account.
        context.Get<KeyStore>();
        if (auto device = AudioDevice::OpenDefault()) {
            context.Provide<AudioDevice>(std::move(device));
        } else {
            Log::Warning("There is no sound device, so the game is silent");
        }
        context.Provide<LinkOpener>(std::make_shared<BrowserLinkOpener>());
    };
    try {
        Application application(std::move(setup));
        WindowHost window("Narvelle");
        Scene::LoadAsync(Initializer::kFirstScene);
        window.Run(application);
    } catch (const JsonError& mistake) {
        throw FileError(Format("{}: {}", arguments.ConfigFile, mistake.what()));
    }
}

}  // namespace
}  // namespace narvelle

int main(int argc, char** argv) {
    try {
        if (const auto arguments = narvelle::CommandLine::Parse(argc, argv)) narvelle::Play(*arguments);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "narvelle: " << error.what() << '\n';
        return 1;
    }
}
