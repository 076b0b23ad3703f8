#include "playtest/GameStage.h"

#include "app/Initializer.h"
#include "core/Invoker.h"
#include "platform/base/Log.h"
#include "platform/net/HttpTransport.h"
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
    ApplicationSetup setup{.DataFolder = DataFolder(),
                           .Settings = _server.GameSettings(_options.DebugConsole),
                           .Provide = _options.Provide};
    _app = std::make_unique<HeadlessApplication>(std::move(setup), now, _options.Seed++);

    Log& log = Service<Log>();
    log.EchoToTerminal = _options.EchoLog;
    log.OnLine.Subscribe(this, [this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Exception) _exceptions.push_back(line);
        if (level == LogLevel::Error) _errors.push_back(line);
    });
    Scene::LoadAsync(Initializer::kFirstScene);
}

void GameStage::Kill() {
    // What the game had sent reaches the server, and no reply reaches the game. Otherwise whether the server took a
    // request would hang on how soon the transport's thread ran before it was stopped.
    if (auto* transport = Context::Current().Find<HttpTransport>()) transport->Settle();
    // The preferences as a killed process leaves them: without the save that quitting writes. The store's index is
    // left out, since the next start rebuilds it from the store's log, as it does after a crash.
    const Path store = DataFolder() / "preferences";
    std::vector<std::pair<Path, Bytes>> onDisk;
    for (const auto& file : std::filesystem::directory_iterator(store)) {
        if (!file.path().string().ends_with("-shm")) onDisk.emplace_back(file.path(), Files::Read(file.path()));
    }
    _app.reset();
    std::filesystem::remove_all(store);
    for (const auto& [file, bytes] : onDisk) Files::Write(file, bytes);
    Restart({});
}

void GameStage::SetServerUp(bool up) { up ? _server.Start() : _server.Stop(); }

std::string GameStage::Evaluate(const std::string& expression) { return ValueText(Invoker::Invoke(expression)); }

}  // namespace narvelle
