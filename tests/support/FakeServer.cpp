/*
 * Answers the HTTP requests of a test from memory. `Send` takes a request without a body as a
 * download from `Files`, and one with a body as a call to the game server, which goes to the
 * responder for its service and message type. `Publish` and `On` fill these two tables, where the
 * last entry for a key wins.
 */
#include "support/FakeServer.h"

#include "content/Manifests.h"
#include "content/records/UserSave.h"
#include "core/GameUtil.h"
#include "platform/base/Strings.h"

namespace narvelle {

FakeServer::FakeServer() {
    On("User", "register", [](const Call& call) {
        UserSave user = call.Body<UserSave>();
        user.UserId = "id-of-" + user.UserName;
        return R"({"MessageBody":)" + user.ToString() + "}";
    });
}

// The checksums form a chain: the manifest lists each file's, and Bootup.json holds the
// manifest's. Both are therefore rebuilt on each call, the manifest first. A file put straight
// into `Files` is served but not listed.
void FakeServer::Publish(const std::string& fileName, Bytes content) {
    _crcs[fileName] = GameUtil::GenCRC32(content);
    Files["Android/" + fileName] = std::move(content);

    ProjectResource manifest;
    for (const auto& [name, crc] : _crcs) manifest.ResourceFiles.push_back({{}, "Android/" + name, name, crc});
    const Bytes& text = Files["Android/ProjectResource.json"] = manifest.ToString();
    const Bootup bootup{{}, {{}, "Android/ProjectResource.json", "ProjectResource.json", GameUtil::GenCRC32(text)}};
    Files["Android/Bootup.json"] = bootup.ToString();
}

void FakeServer::On(const std::string& service, const std::string& messageType, Responder responder) {
    _responders[{service, messageType}] = std::move(responder);
}

void FakeServer::Reply(const std::string& service, const std::string& messageType, const std::string& bodyJson,
                       int responseCode) {
    // Captures copies, because the responder outlives the arguments.
    On(service, messageType, [=](const Call&) {
        return Format(R"({"ResponseCode":{},"MessageType":"{}","MessageBody":{}})", responseCode, messageType,
                      bodyJson);
    });
}

std::vector<FakeServer::Call> FakeServer::CallsOf(const std::string& service, const std::string& messageType) const {
    std::vector<Call> calls = Calls;
    std::erase_if(calls, [&](const Call& call) { return call.Service != service || call.MessageType != messageType; });
    return calls;
}

void FakeServer::Send(std::shared_ptr<HttpExchange> exchange) {
    // A request taken over here is recorded in neither `Fetched` nor `Calls`.
    if (Intercept && Intercept(exchange)) return;
    // Host and query are cut off: "Android/en.json?v=1" below the host becomes "Android/en.json",
    // the form of the keys in `Files`.
    const std::string path(Strings::Cut(Strings::Cut(exchange->Url, ".test/").second, "?").first);
    if (!exchange->PostBody) {
        Fetched.push_back(path);
        if (!ContentOnline) return exchange->Fail("Couldn't connect to server");
        return Files.contains(path) ? exchange->Reply(200, Files[path]) : exchange->Reply(404, "Not Found");
    }
    const Call call{path, JsonDocument(*exchange->PostBody).Root().Find("MessageType")->AsString(),
                    *exchange->PostBody};
    Calls.push_back(call);
    if (!ApiOnline) return exchange->Fail("Couldn't connect to server");
    const auto responder = _responders.find({call.Service, call.MessageType});
    exchange->Reply(200, responder == _responders.end() ? "{}" : responder->second(call));
}

}  // namespace narvelle
