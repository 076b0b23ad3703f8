#include "server/LocalServer.h"

#include <httplib.h>

#include <algorithm>
#include <regex>
#include <thread>

#include "platform/storage/KeyStore.h"
#include "server/GameServer.h"

namespace narvelle::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kApiRoute = R"(/api/(\w+))";

/// Whether the file that the library would serve for the request is a regular one whose real path lies inside the
/// folder. The library itself follows any link.
bool IsServable(const Path& folder, const std::string& requestPath) {
    Path file = folder / Path(requestPath).relative_path();
    if (requestPath.ends_with('/')) file /= "index.html";
    std::error_code error;
    const Path real = std::filesystem::canonical(file, error);
    return !error && std::filesystem::is_regular_file(real, error) &&
           std::mismatch(folder.begin(), folder.end(), real.begin(), real.end()).first == folder.end();
}

/// Keeps one byte more than a request may have, which is enough to refuse it. The rest is read and dropped, since a
/// client that is cut off while it sends never sees the reply.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& read) {
    std::string body;
    if (request.is_multipart_form_data()) return body;
    read([&](const char* data, std::size_t size) {
        body.append(data, std::min(size, GameServer::kMaxRequestSize + 1 - body.size()));
        return true;
    });
    return body;
}

}  // namespace

struct LocalServer::Listener {
    explicit Listener(const ServerOptions& options) : Game(options.DatabaseFile, options.ApiKey) {}

    /// Refuses from its head alone what no route may have, so that a body is never read unless the game server takes
    /// it. Sets the response and returns whether it refused.
    bool Refuses(const httplib::Request& request, httplib::Response& response) const {
        const bool isForContent = request.method == "GET" || request.method == "HEAD";
        if (isForContent ? Content.empty() || !IsServable(Content, request.path)
                         : request.method != "POST" || !std::regex_match(request.path, Api)) {
            response.status = 404;
            return true;
        }
        // The library would build every part in memory, however many overlap.
        if (request.ranges.size() > 1) {
            response.status = 416;
            return true;
        }
        return false;
    }

    GameServer Game;
    Path Content;  ///< its real path
    std::regex Api{kApiRoute};
    httplib::Server Http;
    socket_t Socket = INVALID_SOCKET;
    std::thread Thread;
};

LocalServer::LocalServer(ServerOptions options) : _options(std::move(options)) {
    if (_options.ApiKey.empty()) _options.ApiKey = KeyStore::RandomSecret();
    Start();
}

LocalServer::~LocalServer() { Stop(); }

void LocalServer::Start() {
    _gameServerMode = GameServerMode::Answering;
    if (IsRunning()) return;
    auto listener = std::make_unique<Listener>(_options);
    httplib::Server& http = listener->Http;

    if (!_options.ContentFolder.empty() && !http.set_mount_point("/", _options.ContentFolder)) {
        throw FileError(Format("{}: there is no such folder", _options.ContentFolder));
    }
    if (!_options.ContentFolder.empty()) listener->Content = std::filesystem::canonical(_options.ContentFolder);
    http.set_expect_100_continue_handler([&listener = *listener](const auto& request, httplib::Response& response) {
        return listener.Refuses(request, response) ? response.status : 100;
    });
    http.set_pre_routing_handler([&listener = *listener](const auto& request, httplib::Response& response) {
        return listener.Refuses(request, response) ? httplib::Server::HandlerResponse::Handled
                                                   : httplib::Server::HandlerResponse::Unhandled;
    });
    http.Post(kApiRoute, [this, &game = listener->Game](const httplib::Request& request, httplib::Response& response,
                                                        const httplib::ContentReader& read) {
        const std::string body = ReadBody(request, read);
        switch (_gameServerMode.load()) {
            case GameServerMode::Answering:
                return response.set_content(game.Answer(request.matches[1].str(), body), "application/json");
            case GameServerMode::Away: response.status = 503; return;
            case GameServerMode::Refusing: return response.set_content(GameServer::InMaintenance(), "application/json");
        }
    });
    // An idle connection would hold a worker, and with it `Stop`, for seconds.
    http.set_keep_alive_max_count(1);
    http.set_tcp_nodelay(true);
    // The library's own options let a second server share the port unnoticed.
    http.set_socket_options([&socket = listener->Socket](socket_t made) {
        const int yes = 1;
        setsockopt(socket = made, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    if (_options.Port == 0) {
        _options.Port = http.bind_to_any_port(kLoopback);
        if (_options.Port < 0) throw std::runtime_error("There is no free port");
    } else if (!http.bind_to_port(kLoopback, _options.Port)) {
        throw std::runtime_error(Format("Port {} is not free", _options.Port));
    }
    // The game asks for every character's rating at once, which overflows the library's backlog of five.
    listen(listener->Socket, SOMAXCONN);

    listener->Thread = std::thread([&http] { http.listen_after_bind(); });
    // Until then the library would ignore a request to stop.
    while (!http.is_running()) std::this_thread::yield();
    _listener = std::move(listener);
}

void LocalServer::Stop() {
    if (!IsRunning()) return;
    _listener->Http.stop();
    _listener->Thread.join();
    _listener.reset();
}

std::string LocalServer::ContentUrl() const { return Format("http://{}:{}", kLoopback, Port()); }

std::string LocalServer::ApiUrl() const { return ContentUrl() + "/api"; }

std::string LocalServer::GameSettings(bool withDebugConsole) const {
    JsonWriter json;
    const auto write = [&](std::string_view key, const auto& value) {
        json.Key(key);
        Json::Write(json, value);
    };
    json.BeginObject();
    write("isUsingOnlineConfig", false);
    if (withDebugConsole) write("isUsingDebugConsole", true);
    write("URLServerResourceFileProduction", ContentUrl());
    write("URLServerResourceFileDevelopment", ContentUrl());
    write("URLServerAPILocalhost", ApiUrl());
    write("APIKEY", ApiKey());
    json.EndObject();
    return json.Text();
}

void LocalServer::JoinFriend(const std::string& facebookId) const {
    httplib::Client client(kLoopback, Port());
    const auto send = [&](const std::string& messageType, const std::string& body) {
        const auto reply = client.Post("/api/User",
                                       Format(R"({"RequestToken":{},"MessageType":"{}","MessageBody":{}})",
                                              Json::ToString(ApiKey()), messageType, body),
                                       "application/json");
        JsonDocument answer(reply && !reply->body.empty() ? reply->body : "null");
        const auto code = answer.Root().IsObject() ? answer.Root().Find("ResponseCode") : std::nullopt;
        if (!code || code->AsInteger() != 0) {
            throw std::runtime_error(Format("The game server did not let friend {} join: {}", facebookId,
                                            reply ? reply->body : httplib::to_string(reply.error())));
        }
        return answer;
    };
    const JsonDocument account =
        send("register", Format(R"({"UserName":{},"Password":{}})", Json::ToString("friend " + facebookId),
                                Json::ToString(KeyStore::RandomSecret())));
    const JsonValue user = account.Root().Find("MessageBody").value().Find("UserId").value();
    send("connectAccount",
         Format(R"({"UserId":{},"AccountType":"Facebook","AccountId":{},"Email":{}})", Json::ToString(user.AsString()),
                Json::ToString(facebookId), Json::ToString(facebookId + "@narvelle.example")));
}

}  // namespace narvelle::server
