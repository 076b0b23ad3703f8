/*
 * Sends envelopes to the game server and turns what comes back into data or a Failure. Post and
 * PostAndBlock share Send and differ in how they wait: one in a coroutine, the other on the
 * calling thread. ReadReply then checks the finished request.
 */
#include "core/APITools.h"

#include "core/LumoThread.h"
#include "platform/net/WebRequest.h"

namespace narvelle {
namespace {

constexpr double kLongestBlock = 60;

WebRequest Send(const std::string& apiName, const std::string& envelope) {
    const std::string address = GameConfig::Instance()->GetAPIURL() + "/" + apiName;
    // The envelope must contain this text: without it, find gives npos and substr throws
    // std::out_of_range.
    const std::string_view withoutToken = std::string_view(envelope).substr(envelope.find(R"("MessageType":)"));
    APITools::doLog("doInvoke : {}\nAPIObject.Request : {{}", address, withoutToken);
    auto request = WebRequest::Post(address, envelope, {{"Content-Type", "application/json"}});
    APITools::doLog("doInvoke : {}", request);
    return request;
}

// Takes its arguments by value, as the coroutine outlives the call that started it and references
// could dangle.
Routine doInvoke(WebRequest request, std::function<void(const WebRequest&)> onReply) {
    co_await request.UntilDone();
    co_await NextFrame();
    onReply(request);
}

}  // namespace

void APITools::Post(const std::string& apiName, const std::string& envelope, ReplyHandler onReply) {
    // Without a runner nothing is sent and onReply is never called.
    if (auto* runner = LumoThread::Instance())
        runner->ExecuteAsync(doInvoke(Send(apiName, envelope), std::move(onReply)));
}

void APITools::PostAndBlock(const std::string& apiName, const std::string& envelope, const ReplyHandler& onReply) {
    const WebRequest request = Send(apiName, envelope);
    request.BlockFor(kLongestBlock);
    // Called even when the wait ran out.
    onReply(request);
}

std::optional<APITools::Failure> APITools::ReadReply(const WebRequest& web,
                                                     const std::function<void(JsonValue)>& read) {
    const Bytes& text = web.Body();
    doLog("Bytes : {}", text.empty() ? "" : "Byte[]");
    if (text.empty()) return Failure{kNoReply, "Unknown Error", ""};
    doLog("Length : {}", text.size());
    doLog("Response Data : {}", text);
    try {
        const JsonDocument reply(text);
        if (!reply.Root().IsObject()) throw JsonError("The reply is no object.");
        // A proxy's error page in JSON would otherwise read as success.
        if (const auto code = reply.Root().Find("ResponseCode"); web.Status() >= 300 && (!code || code->IsNull())) {
            // So a 502 with other JSON fails here, while a 500 that carries a ResponseCode is
            // passed on to read.
            throw JsonError(Format("HTTP status {} without a ResponseCode.", web.Status()));
        }
        // A JsonError thrown by the callback is reported as an unreadable reply too.
        read(reply.Root());
        return std::nullopt;
    } catch (const JsonError& error) {
        // Callers log both texts.
        return Failure{kUnreadableReply, Redact(Format("Failed to parse JSON : {}", error.what())), Redact(text)};
    }
}

}  // namespace narvelle
