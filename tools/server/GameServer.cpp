/*
 * Turns the text of one request into the text of one response envelope. The constructor runs the
 * schema of both modules and gathers their routes; after that, Answer checks size, shape and key
 * in turn, and Dispatch runs the first route that matches. Failures travel as exceptions up to
 * Answer, which gives each kind its response code. The routes don't change after construction and
 * are searched without the lock, while handlers take turns on the one database under the mutex.
 */
#include "server/GameServer.h"

#include <sodium.h>

namespace narvelle::server {
namespace {

std::string Envelope(ResponseCode code, std::string_view text, std::string_view messageType, std::string_view body) {
    const std::string detail = code == ResponseCode::Success ? "" : std::string(text);
    // The body goes in unescaped, so it must already be JSON, such as "{}" or "null".
    return Format(R"({"ResponseCode":{},"ResponseDesc":{},"ResponseDetail":{},"MessageType":{},"MessageBody":{} })",
                  code, Json::ToString(text), Json::ToString(detail), Json::ToString(messageType), body);
}

bool IsSameKey(std::string_view a, std::string_view b) {
    // The sizes are compared first because sodium_memcmp reads a.size() bytes from both sides.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

GameServer::GameServer(const Path& databaseFile, std::string apiKey)
    : _apiKey(std::move(apiKey)), _database(databaseFile) {
    // A repeated call returns 1, which is no failure, so only a negative result counts.
    if (sodium_init() < 0) throw std::runtime_error("The system has no secure random source");
    _database.Transact([this] {
        for (const Module& module : {AccountModule(), OpinionModule()}) {
            // This runs at every start, also on a file that already has its tables, so each
            // statement must bear repetition.
            for (const std::string_view statement : module.Schema) _database.Run(statement);
            _routes.insert(_routes.end(), module.Routes.begin(), module.Routes.end());
        }
    });
}

std::string GameServer::Answer(std::string_view service, std::string_view request) {
    // Declared outside the try so that error envelopes can echo it; it stays empty when the
    // request fails before its type is read.
    std::string messageType;
    try {
        if (request.size() > kMaxRequestSize) throw Refusal(ResponseCode::Malformed, "The request is too large");
        const JsonDocument document(request);
        const Exchange envelope(_database, document.Root());
        messageType = envelope.Text("MessageType");
        if (!IsSameKey(envelope.OptionalText("RequestToken"), _apiKey)) {
            throw Refusal(ResponseCode::WrongApiKey, "Wrong API key");
        }
        const std::string body = Dispatch(service, messageType, document.Root().Find("MessageBody"));
        return Envelope(ResponseCode::Success, "Success", messageType, body);
    } catch (const Refusal& refusal) {
        return Envelope(refusal.Code, refusal.what(), messageType, "null");
    } catch (const JsonError& error) {
        return Envelope(ResponseCode::Malformed, error.what(), messageType, "null");
    } catch (const std::exception& error) {
        return Envelope(ResponseCode::ServerFault, error.what(), messageType, "null");
    }
}

std::string GameServer::InMaintenance() {
    return Envelope(ResponseCode::Maintenance, "The server is in maintenance", "", "null");
}

std::string GameServer::Dispatch(std::string_view service, std::string_view messageType,
                                 std::optional<JsonValue> body) {
    for (const Route& route : _routes) {
        if (route.Service != service || route.MessageType != messageType) continue;
        const std::lock_guard lock(_mutex);
        Exchange exchange(_database, body);
        std::string reply;
        // The reply is returned only after the transaction has ended; an exception that leaves it
        // becomes an error envelope in Answer.
        _database.Transact([&] { reply = route.Handle(exchange); });
        return reply;
    }
    throw Refusal(ResponseCode::UnknownMessage, Format("{} has no message '{}'", service, messageType));
}

}  // namespace narvelle::server
