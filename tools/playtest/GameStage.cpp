#include "playtest/GameStage.h"

#include "app/Initializer.h"
#include "core/Invoker.h"
#include "platform/base/Log.h"
#include "platform/reflect/ValueText.h"
#include "platform/scene/Scene.h"

namespace narvelle {

GameStage::GameStage(Options options)
    : _options(std::move(options)),
      _server({.ContentFolder = _options.ContentFolder, .DatabaseFile = _folder / "server.db"}) {
    GameStage::Restart({});
}

void GameStage::Restart(TimeSpan closedFor) {
    const DateTime now = DateTime::Now() + closedFor;
    _app.reset();
    ApplicationSetup setup{.DataFolder = DataFolder(), .Settings = _server.GameSettings(_options.DebugConsole)};
    _app = std::make_unique<HeadlessApplication>(std::move(setup), now, _options.Seed++);

    Log& log = Service<Log>();
    log.EchoToTerminal = _options.EchoLog;
    log.OnLine.Subscribe(this, [this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Exception) _exceptions.push_back(line);
        if (level == LogLevel::Error) _errors.push_back(line);
    });
    Scene::LoadAsync(Initializer::kFirstScene);
}

void GameStage::SetServerUp(bool up) { up ? _server.Start() : _server.Stop(); }

std::string GameStage::Evaluate(const std::string& expression) { return ValueText(Invoker::Invoke(expression)); }

}  // namespace narvelle
