#pragma once

#include <gtest/gtest.h>

#include <csignal>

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
    Path SaveFile() const { return DataFolder() / "preferences/preferences.db"; }
    /// The save as the next start finds it, with its journal; empty before the first one. Only for a game that has
    /// ended: a reader of the journal keeps the running game's commits from reaching the main file.
    std::string StoredSave() const { return StoredSave(SaveFile()); }
    static std::string StoredSave(const Path& preferences) {
        Database store(preferences);
        EXPECT_EQ(store.Run("PRAGMA integrity_check")[0][0], "ok");
        return SaveIn(store);
    }
    /// Kills the game `run` at a moment when the main file of its save holds a save that `wanted` accepts, and returns
    /// that save: all that a journal lost or damaged by the kill would leave. Empty when it never came or the game
    /// ended first.
    std::string KillWhenStored(ChildProcess& run, const std::function<bool(const std::string&)>& wanted) const {
        std::string killed;
        // The main file is read while the game stands still, since the game may be copying its journal there.
        static_cast<void>(WaitInRealTime([&] {
            if (!run.Stop()) return true;
            try {
                const std::string save = MainFileSave(SaveFile());
                if (!save.empty() && wanted(save)) {
                    killed = save;
                    return true;
                }
            } catch (const FileError&) {
            } catch (const JsonError&) {
            }
            run.Continue();
            return false;
        }));
        run.Signal(SIGKILL);
        return killed;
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
    /// Whether the last start has logged that, in a line that is whole: the game may be writing the rest of it.
    bool HasLogged(std::string_view text) const {
        const std::string log = Files::TryRead(LogFile()).value_or("");
        const std::size_t found = log.find(text);
        return found != std::string::npos && log.find('\n', found + text.size()) != std::string::npos;
    }
    [[nodiscard]] bool WaitForLog(std::string_view text) const {
        return WaitInRealTime([&] { return HasLogged(text); });
    }

    Path LogFile() const { return DataFolder() / "logs/narvelle.log"; }

private:
    static std::string SaveIn(Database& store) {
        if (store.Run("SELECT name FROM sqlite_master").empty()) return "";
        const auto rows = store.Run("SELECT value FROM preferences WHERE key = 'UserData'");
        return rows.empty() ? "" : rows[0][0];
    }
    /// The save in the main file alone, read without a lock and without a file beside it; empty before the first one.
    /// Throws a `FileError` while the file is not whole.
    static std::string MainFileSave(const Path& preferences) {
        Database store = Database::ReadOnly(preferences);
        if (store.Run("PRAGMA integrity_check")[0][0] != "ok") throw FileError(preferences.string() + ": not whole");
        return SaveIn(store);
    }

    TempFolder _folder;
    server::LocalServer _server;
};

}  // namespace narvelle
