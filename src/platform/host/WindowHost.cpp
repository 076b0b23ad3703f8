/*
 * Runs the game in an SDL window. One loop drains SDL's events, passes pointer and key events to
 * `SdlInput`, steps the application at a fixed rate, carries out what the game wants of its window
 * and then draws if the scene has changed. Pausing and loss of focus slow the loop to a poll,
 * during which events are still handled.
 */
#include "platform/host/WindowHost.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/host/SdlInput.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"

namespace narvelle {

namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
/// The frames that are made up for after a slow one. A longer stall counts as one long frame.
constexpr int kMostFramesBehind = 6;
constexpr Duration kPausedPoll{0.05};

bool HasVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

/// Keeps SDL's video, and with it the handlers of SIGINT and SIGTERM, running.
struct VideoSystem {
    VideoSystem() {
        // Otherwise SDL would send mouse events made from touches as well, and one tap would press
        // twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself, SDL would fall back on a driver that shows nothing.
        const char* drivers = HasVariable("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
        // The player's own choice of driver wins. The override priority below is needed because
        // SDL ignores a hint of normal priority while its environment variable is set.
        if (HasVariable("SDL_VIDEODRIVER")) drivers = std::getenv("SDL_VIDEODRIVER");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(Format("There is no display to open a window on ({}).", SDL_GetError()));
        }
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

class WindowHost::Window {
public:
    explicit Window(const std::string& title)
        : _window(sdl::Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                            kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                           "The window can't be opened")),
          _renderer(sdl::Own(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC),
                             "The window can't be drawn in")) {
        // That is 320 by 180, a quarter of the opening size each way.
        SDL_SetWindowMinimumSize(_window.get(), kWidth / 4, kHeight / 4);
    }

    // `due` is the moment at which the next frame should be stepped. It advances by whole frames
    // rather than being set to the present, so small delays don't add up.
    void Run(Application& application) {
        const Duration frame(Time::kFrame);
        std::chrono::time_point<SteadyClock, Duration> due = SteadyClock::now();
        while (!application.QuitRequested()) {
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, application);
            // Set before stepping, so that the frames below already see the size after a resize.
            Screen::SetSize(Renderer::Letterbox(_renderer.OutputSize()).Size);

            const bool runs = !application.IsPaused() && (_focused || application.RunInBackground);
            const auto now = SteadyClock::now();
            // At sixty frames a second the limit is 0.1 s. When the loop is 0.05 s behind, the
            // frames are stepped one by one below; when it is 0.5 s behind, a single step covers
            // 0.5 s plus one frame.
            if (runs && now - due > frame * kMostFramesBehind) {
                application.Step((now - due + frame).count());
                due = now + frame;
            }
            // Asks about quitting before each step, so that no further frame runs once the game
            // wants to end.
            for (; runs && due <= now && !application.QuitRequested(); due += frame) application.Step(Time::kFrame);

            Follow(application);
            if (!application.IsPaused()) Draw();
            // A negative duration returns at once, so a late loop doesn't sleep. While nothing
            // runs, events are looked at about twenty times a second.
            std::this_thread::sleep_for(runs ? Duration(due - SteadyClock::now()) : kPausedPoll);
        }
    }

private:
    void Handle(const SDL_Event& event, Application& application) {
        switch (event.type) {
            case SDL_QUIT: return Application::Quit();
            case SDL_WINDOWEVENT: return HandleWindow(event.window, application);
            // The textures are lost along with the device, so the cached ones are dropped and the
            // scene is drawn anew.
            case SDL_RENDER_DEVICE_RESET: _renderer.Textures().Clear(); return Scene::MarkChanged();
        }
        int width = 0;
        int height = 0;
        // The size in window units, not in pixels, because SDL reports the mouse in them; on a
        // high-density display the two differ.
        SDL_GetWindowSize(_window.get(), &width, &height);
        const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
        _input.Feed(event, size, Renderer::Letterbox(size));
    }

    void HandleWindow(const SDL_WindowEvent& event, Application& application) {
        switch (event.event) {
            // The finger or button may be lifted where this window doesn't hear of it, so touches
            // are ended here rather than left held.
            case SDL_WINDOWEVENT_MINIMIZED: Input::CancelTouches(); return application.SetPaused(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: application.SetPaused(false); return Scene::MarkChanged();
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: return Scene::MarkChanged();
            case SDL_WINDOWEVENT_FOCUS_LOST: Input::CancelTouches(); return application.SetFocused(_focused = false);
            case SDL_WINDOWEVENT_FOCUS_GAINED: return application.SetFocused(_focused = true);
        }
    }

    /// Does what the game has asked of its window.
    void Follow(const Application& application) {
        // The exchange makes SDL hear of a change once and not on each turn of the loop.
        if (std::exchange(_fullScreen, application.FullScreen) != application.FullScreen) {
            SDL_SetWindowFullscreen(_window.get(), _fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        }
        // SDL sends typed text only while text input is active, so it is switched on and off with
        // the selection.
        const bool wantsText = Input::Selected() != nullptr;
        if (wantsText != static_cast<bool>(SDL_IsTextInputActive()))
            wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    void Draw() {
        _renderer.Textures().Sweep();
        // An unchanged scene is neither drawn nor presented, and the window keeps its last
        // picture.
        if (!Scene::Current().TakeChanged()) return;
        if (RunLogged([this] { _renderer.DrawScene(); })) _renderer.Present();
    }

    // Members are built in this order and destroyed in reverse: video must be up before the window
    // opens, and the renderer has to go before the window it draws in.
    VideoSystem _video;
    sdl::Ptr<SDL_Window> _window;
    Renderer _renderer;
    SdlInput _input;
    bool _focused = true;
    bool _fullScreen = false;
};

WindowHost::WindowHost(const std::string& title) : _window(std::make_unique<Window>(title)) {}

// Defined here because the pointer's deleter needs `Window` to be a complete type.
WindowHost::~WindowHost() = default;

void WindowHost::Run(Application& application) { _window->Run(application); }

}  // namespace narvelle
