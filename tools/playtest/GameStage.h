#pragma once

#include "platform/base/TempFolder.h"
#include "playtest/Journey.h"
#include "server/LocalServer.h"

namespace narvelle {

/// The whole game without a window, on new data, against a local server in this process.
class GameStage : public Stage, public Owner {
public:
    struct Options {
        Path ContentFolder = Files::InstallFolder() / "content";
        bool DebugConsole = false;
        bool EchoLog = false;
        std::uint64_t Seed = 1;
        /// Hands in device services of the test's own, at every start.
        std::function<void(Context&)> Provide;
    };

    /// Starts the game, and runs no frame yet.
    explicit GameStage(Options options);

    HeadlessApplication& App() override { return *_app; }
    void Restart(TimeSpan closedFor) override;
    void Kill() override;
    void SetServerUp(bool up) override;
    void SetGameServer(server::GameServerMode mode) override { _server.SetGameServerMode(mode); }
    void JoinFriend(const std::string& facebookId) override { _server.JoinFriend(facebookId); }
    void SetDebugConsole(bool on) override { _options.DebugConsole = on; }
    std::string Evaluate(const std::string& expression) override;
    std::vector<std::string> TakeExceptions() override { return std::exchange(_exceptions, {}); }

    /// The lines logged at error level since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    Path DataFolder() const { return _folder / "data"; }

private:
    Options _options;
    TempFolder _folder;
    server::LocalServer _server;
    std::vector<std::string> _exceptions;
    std::vector<std::string> _errors;
    std::unique_ptr<HeadlessApplication> _app;
};

}  // namespace narvelle
