#pragma once

namespace narvelle::server {

/// How the game server answers while the content is served.
enum class GameServerMode {
    Answering,
    Away,      ///< no envelope at all, as from a gateway whose game server can't be reached
    Refusing,  ///< an error envelope for every request, as from a server in maintenance
};

}  // namespace narvelle::server
