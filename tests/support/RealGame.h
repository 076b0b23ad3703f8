#pragma once

#include <gtest/gtest.h>

#include "platform/base/JsonValue.h"
#include "platform/base/Strings.h"
#include "platform/storage/Database.h"
#include "server/LocalServer.h"
#include "support/ChildProcess.h"

namespace narvelle {

/// Starts the real `narvelle`, with its full log, on a data folder and a local server of its own.
class RealGame {
public:
    static constexpr std::string_view kEnginesStarted = "SoundManager.StartEngine";

    static inline const std::vector<std::string> kNoWindow = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};

    /// The content is what narvelle-pack wrote into the folder.
    explicit RealGame(const Path& content = Files::InstallFolder() / "content")
        : _server({.ContentFolder = content, .DatabaseFile = _folder / "server.db"}) {
        Files::Write(_folder / "config.json", _server.GameSettings(true));
    }

    std::unique_ptr<ChildProcess> Start(std::vector<std::string> environment) const {
        std::filesystem::remove(LogFile());
        return std::make_unique<ChildProcess>(Command(), std::move(environment));
    }
    std::vector<std::string> Command() const {
        return {ChildProcess::Program("narvelle"), "--data-dir", DataFolder(), "--config", _folder / "config.json"};
    }

    Path DataFolder() const { return _folder / "data"; }
    /// A friend whom the player invited begins to play on this game's server.
    void JoinFriend(const std::string& facebookId) const { _server.JoinFriend(facebookId); }
    /// The save as it lies on the disk; empty before the first one.
    std::string StoredSave() const { return StoredSave(DataFolder() / "preferences/preferences.db"); }
    static std::string StoredSave(const Path& preferences) {
        Database store(preferences);
        EXPECT_EQ(store.Run("PRAGMA integrity_check")[0][0], "ok");
        if (store.Run("SELECT name FROM sqlite_master").empty()) return "";
        const auto rows = store.Run("SELECT value FROM preferences WHERE key = 'UserData'");
        return rows.empty() ? "" : rows[0][0];
    }
    /// The name of the account in a stored save.
    static std::string AccountOf(const std::string& save) {
        return JsonDocument(save).Root().Find("User")->Find("UserName")->AsString();
    }
    /// When a stored save was last written: it is stamped on every frame.
    static double LastActiveOf(const std::string& save) {
        const JsonDocument document(save);
        const JsonValue statistics = *document.Root().Find("StatisticSaveList");
        for (std::size_t index = 0; index < statistics.ElementCount(); ++index) {
            if (statistics.Element(index).Find("Key")->AsString() == "LastActiveTime")
                return statistics.Element(index).Find("Value")->AsNumber();
        }
        return 0;
    }
    /// Whether the last start has logged that.
    bool HasLogged(std::string_view text) const {
        return Strings::Contains(Files::TryRead(LogFile()).value_or(""), text);
    }
    [[nodiscard]] bool WaitForLog(std::string_view text) const {
        return WaitInRealTime([&] { return HasLogged(text); });
    }

    Path LogFile() const { return DataFolder() / "logs/narvelle.log"; }

private:
    TempFolder _folder;
    server::LocalServer _server;
};

}  // namespace narvelle
