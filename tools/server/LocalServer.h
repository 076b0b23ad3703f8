#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/base/Files.h"
#include "server/GameServerMode.h"

namespace narvelle::server {

struct ServerOptions {
    Path ContentFolder;  ///< what narvelle-pack wrote; empty for no content
    Path DatabaseFile;
    std::string ApiKey;  ///< empty for a random one
    int Port = 0;        ///< 0 for any free one
};

/// Serves a content folder and stands in for the game server, on loopback and on threads of its own.
class LocalServer {
public:
    /// Starts at once. Throws when the folder, the database or the port can't be had.
    explicit LocalServer(ServerOptions options);
    ~LocalServer();

    /// Starts again after `Stop`, on the same port, with the game server answering.
    void Start();
    void Stop();
    bool IsRunning() const { return _listener != nullptr; }
    /// The content is served whatever the mode.
    void SetGameServerMode(GameServerMode mode) { _gameServerMode = mode; }

    int Port() const { return _options.Port; }
    const std::string& ApiKey() const { return _options.ApiKey; }
    std::string ContentUrl() const;
    std::string ApiUrl() const;
    /// The settings that point a game at this server, as a JSON object.
    std::string GameSettings(bool withDebugConsole = false) const;
    /// A friend whom the player invited begins to play, as the friend's own game would: a new account, then the
    /// Facebook sign-in that links it to that id. Throws when the game server doesn't take them.
    void JoinFriend(const std::string& facebookId) const;

private:
    struct Listener;

    ServerOptions _options;
    std::unique_ptr<Listener> _listener;
    std::atomic<GameServerMode> _gameServerMode = GameServerMode::Answering;
};

}  // namespace narvelle::server
