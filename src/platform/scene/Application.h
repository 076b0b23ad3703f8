#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Context.h"
#include "platform/base/Event.h"
#include "platform/base/Files.h"

namespace narvelle {

/// What a host hands to the `Application`.
struct ApplicationSetup {
    /// The application keeps everything in folders of its own making below this one.
    Path DataFolder;
    std::vector<Path> ResourceFolders{Files::InstallFolder() / "resources"};
    /// A JSON object whose keys replace those of the built-in configuration.
    std::string Settings = "{}";
    /// Provides the host's services: the clock, the audio device, the HTTP transport and the device services.
    std::function<void(Context&)> Provide;
};

/// One run of the game. It owns every service and singleton, so destroying it and making another is a restart. It has
/// no window: a host feeds it input, calls `Step` and draws.
class Application {
public:
    explicit Application(ApplicationSetup setup);
    /// Quits in order: `OnAppQuit`, `OnQuitting`, then the objects and the services go.
    ~Application();
    static Application& Current();

    /// The folder that was handed in. It may hold the user's own files, so it is never emptied.
    static const Path& DataFolder() { return Current()._dataFolder; }
    /// The folder below it for the game's files.
    static Path PersistentDataPath() { return DataFolder() / "files"; }
    /// The setting "Platform".
    static std::string PlatformName();
    static std::string Version();

    /// Ends the run after this frame.
    static void Quit() { Current()._quitRequested = true; }
    /// True from `OnQuitting` on, which follows every component's `OnAppQuit`.
    static bool IsQuitting() { return Current()._quitting; }

    /// Whether frames go on while the window lacks the focus. The host reads these two.
    bool RunInBackground = false;
    bool FullScreen = false;

    /// Raised at the start of each frame with the real seconds since the last.
    Event<double> OnTick;
    Event<> OnQuitting;

    /// Runs one frame: input, fixed steps, `OnFrame`, routines, tweens, `OnLateFrame`, layout.
    void Step(double realSeconds);
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    void SetFocused(bool focused);
    bool QuitRequested() const { return _quitRequested; }

private:
    Context _context;
    Path _dataFolder;
    double _untilFixedStep = 0;
    bool _paused = false;
    bool _focused = true;
    bool _quitRequested = false;
    bool _quitting = false;
};

}  // namespace narvelle
