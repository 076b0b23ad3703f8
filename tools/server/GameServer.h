#pragma once

#include <mutex>

#include "server/Exchange.h"

namespace narvelle::server {

/// Answers the game's request envelopes from an SQLite file. Any thread may call it.
class GameServer {
public:
    static constexpr std::size_t kMaxRequestSize = 64 * 1024;

    GameServer(const Path& databaseFile, std::string apiKey);

    /// The response envelope. Unless its code is 0, nothing has changed.
    std::string Answer(std::string_view service, std::string_view request);
    /// The envelope that a server in maintenance answers every request with.
    static std::string InMaintenance();

private:
    std::string Dispatch(std::string_view service, std::string_view messageType, std::optional<JsonValue> body);

    std::string _apiKey;
    std::vector<Route> _routes;
    std::mutex _mutex;
    Database _database;
};

}  // namespace narvelle::server
