#pragma once

#include "platform/base/Strings.h"
#include "server/LocalServer.h"
#include "support/ChildProcess.h"

namespace narvelle {

/// Starts the real `narvelle`, with its full log, on a data folder and a local server of its own.
class RealGame {
public:
    static constexpr std::string_view kEnginesStarted = "SoundManager.StartEngine";

    RealGame() { Files::Write(_folder / "config.json", _server.GameSettings(true)); }

    std::unique_ptr<ChildProcess> Start(std::vector<std::string> environment) const {
        std::filesystem::remove(LogFile());
        const std::vector<std::string> command = {ChildProcess::Program("narvelle"), "--data-dir", DataFolder(),
                                                  "--config", _folder / "config.json"};
        return std::make_unique<ChildProcess>(command, std::move(environment));
    }

    Path DataFolder() const { return _folder / "data"; }
    /// Whether the last start has logged that.
    bool HasLogged(std::string_view text) const {
        return Strings::Contains(Files::TryRead(LogFile()).value_or(""), text);
    }
    [[nodiscard]] bool WaitForLog(std::string_view text) const {
        return WaitInRealTime([&] { return HasLogged(text); });
    }

private:
    Path LogFile() const { return DataFolder() / "logs/narvelle.log"; }

    TempFolder _folder;
    server::LocalServer _server{
        {.ContentFolder = Files::InstallFolder() / "content", .DatabaseFile = _folder / "server.db"}};
};

}  // namespace narvelle
