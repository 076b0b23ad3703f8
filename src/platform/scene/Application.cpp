/*
 * Builds the services of one run, drives them frame by frame and takes the scene down at the end.
 * The constructor fills the context in order, since its later lines use services from the earlier
 * ones. `Step` hands the frame's time to fixed steps, frame handlers, routines and tweens, and
 * only then destroys, loads and lays out, so that the host draws a settled scene.
 */
#include "platform/scene/Application.h"

#include "platform/base/Log.h"
#include "platform/base/Scheduler.h"
#include "platform/base/Settings.h"
#include "platform/base/Time.h"
#include "platform/bundles/Resources.h"
#include "platform/bundles/TextAsset.h"
#include "platform/device/desktop/DesktopDevices.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/widgets/Layout.h"

namespace narvelle {
namespace {

struct PlatformSettings {
    std::string Platform = "Android";
};
BOOST_DESCRIBE_STRUCT(PlatformSettings, (), (Platform))

}  // namespace

Application::Application(ApplicationSetup setup) : _dataFolder(std::move(setup.DataFolder)) {
    // The deleter does nothing, because the application owns the context and not the other way
    // round.
    _context.Provide<Application>(std::shared_ptr<Application>(this, [](Application*) {}));
    _context.Get<Log>();
    _context.Get<Time>();
    _context.Provide<Resources>(std::make_shared<Resources>(std::move(setup.ResourceFolders)));

    auto& settings = _context.Get<Settings>().Layers;
    if (const auto builtIn = Resources::Get<TextAsset>("GameConfig")) settings.push_back(builtIn->Text());
    settings.push_back(std::move(setup.Settings));

    ProvideDesktopDevices(_context);
    if (setup.Provide) setup.Provide(_context);
    _context.Get<Scene>();
    _context.Get<Scheduler>();
    _context.Get<TweenPlayer>();
}

Application::~Application() {
    Scene& scene = Scene::Current();
    scene.Broadcast([](Component& component) { component.OnAppQuit(); });
    _quitting = true;
    OnQuitting.Raise();
    // `_context` is a member and outlives this body, so the handlers called here can still reach
    // the services.
    scene.DestroyTopLevel(true);
}

Application& Application::Current() { return Service<Application>(); }

std::string Application::PlatformName() { return Settings::Read<PlatformSettings>().Platform; }

std::string Application::Version() { return NARVELLE_VERSION; }

void Application::Step(double realSeconds) {
    Scene& scene = Scene::Current();
    const double seconds = Service<Time>().Advance(realSeconds);
    OnTick.Raise(realSeconds);
    scene.RunBegins();
    Service<Input>().Dispatch();

    // Time left over carries into the next frame. In units of `kFixedStep`, a first frame of 2.5
    // takes the countdown from 0 to -2.5, runs three steps and leaves 0.5; a second one takes it
    // to -2 and runs two.
    for (_untilFixedStep -= seconds; _untilFixedStep < 0; _untilFixedStep += Time::kFixedStep) {
        scene.Run(&Component::OnFixedStep);
    }
    scene.Run(&Component::OnFrame);
    Service<Scheduler>().Run(Routine::Phase::Frame);
    Service<TweenPlayer>().Advance(seconds);
    scene.Run(&Component::OnLateFrame);

    scene.RunDestroys();
    scene.RunLoad();
    // What was shown during this frame sets itself up before it is first drawn.
    scene.RunBegins();
    Layout::Flush();
    Service<Scheduler>().Run(Routine::Phase::EndOfFrame);
    // The routines just run may have changed the layout again.
    Layout::Flush();
}

void Application::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    Scene::Current().Broadcast([paused](Component& component) { component.OnAppPause(paused); });
}

void Application::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) == focused) return;
    Scene::Current().Broadcast([focused](Component& component) { component.OnAppFocus(focused); });
}

}  // namespace narvelle
