#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/base/Json.h"
#include "platform/net/HttpTransport.h"

namespace narvelle {

/// The content server and the game server of a test, in memory.
class FakeServer : public HttpTransport {
public:
    static constexpr const char* kContentUrl = "http://content.test";
    static constexpr const char* kApiUrl = "http://api.test";

    /// One request to the game server.
    struct Call {
        std::string Service;
        std::string MessageType;
        std::string Envelope;

        /// The envelope's MessageBody.
        template <class T>
        T Body() const {
            T body{};
            Json::Read(*JsonDocument(Envelope).Root().Find("MessageBody"), body);
            return body;
        }
    };
    /// Returns the text of the reply.
    using Responder = std::function<std::string(const Call&)>;

    /// It accepts any registration and any login until it is told otherwise.
    FakeServer();

    /// Offers a file and lists it in the manifests.
    void Publish(const std::string& fileName, Bytes content);
    /// Answers that message from now on. Any other is answered with "{}", which reads as success.
    void On(const std::string& service, const std::string& messageType, Responder responder);
    /// The same with a fixed envelope around that JSON.
    void Reply(const std::string& service, const std::string& messageType, const std::string& bodyJson,
               int responseCode = 0);
    std::vector<Call> CallsOf(const std::string& service, const std::string& messageType) const;

    void Send(std::shared_ptr<HttpExchange> exchange) override;

    bool ContentOnline = true;
    bool ApiOnline = true;
    /// What is served, by path below the content address.
    std::map<std::string, Bytes> Files;
    /// Sees each request first. True when it has taken the request over, even if only to leave it unanswered.
    std::function<bool(const std::shared_ptr<HttpExchange>&)> Intercept;

    /// The paths that were asked of the content server and the calls of the game server, also while offline.
    std::vector<std::string> Fetched;
    std::vector<Call> Calls;

private:
    std::map<std::string, std::string> _crcs;  ///< by file name
    std::map<std::pair<std::string, std::string>, Responder> _responders;
};

}  // namespace narvelle
