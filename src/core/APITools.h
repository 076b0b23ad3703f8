#pragma once

#include <functional>
#include <string>

#include "core/CDebug.h"
#include "core/GameConfig.h"
#include "core/Redacted.h"
#include "platform/base/Json.h"

namespace narvelle {

class WebRequest;

/// The body of a request that says nothing, or of a reply whose body is of no interest.
struct NoBody {
    void ReadJson(JsonValue) {}
    void WriteJson(JsonWriter& writer) const {
        writer.BeginObject();
        writer.EndObject();
    }
};

/// The envelopes of the game server. Their text forms are for the log, so they hide credentials.
template <class T>
struct APIRequest {
    std::string RequestToken;  ///< replaced by the configuration's API key
    std::string MessageType;
    T MessageBody{};

    std::string ToString() const { return Redact(Json::ToString(*this)); }
    BOOST_DESCRIBE_CLASS(APIRequest, (), (RequestToken, MessageType, MessageBody), (), ())
};

template <class T>
struct APIResponse {
    int ResponseCode = 0;  ///< 0 for success; see `APITools` for the codes that are not the server's
    std::string ResponseDesc;
    std::string ResponseDetail;
    std::string MessageType;
    T MessageBody{};

    std::string ToString() const { return Redact(Json::ToString(*this)); }
    BOOST_DESCRIBE_CLASS(APIResponse, (), (ResponseCode, ResponseDesc, ResponseDetail, MessageType, MessageBody), (),
                         ())
};

template <class TRequest, class TResponse>
struct APIObject {
    APIRequest<TRequest> Request;
    APIResponse<TResponse> Response;

    std::string ToString() const { return Redact(Json::ToString(*this)); }
    BOOST_DESCRIBE_CLASS(APIObject, (), (Request, Response), (), ())
};

/// Calls the game server: one POST of an envelope to a service. Every outcome becomes a response.
class APITools {
public:
    static constexpr int kUnreadableReply = 55;
    static constexpr int kNoReply = 99;
    /// What the save keeps for the server goes again this long after the server last failed to take it.
    static constexpr double kResendSeconds = 60;

    /// False for no reply and for one that can't be read, since something else may have answered on the server's way.
    template <class T>
    static bool IsAnswer(const APIResponse<T>& response) {
        return response.ResponseCode != kNoReply && response.ResponseCode != kUnreadableReply;
    }

    /// The callback may be null. It runs in a later frame, so wrap it in `Guard`.
    template <class TRequest, class TResponse>
    static void InvokeAPIAsync(const std::string& apiName, APIRequest<TRequest> request,
                               std::function<void(const APIResponse<TResponse>&)> callback) {
        APIObject<TRequest, TResponse> call{std::move(request), {}};
        const std::string envelope = Seal(call.Request);
        Post(apiName, envelope,
             [call = std::move(call), callback = std::move(callback)](const WebRequest& web) mutable {
                 ReadResponse(web, call);
                 if (callback) callback(call.Response);
             });
    }

    /// Blocks until the reply is there, for a minute at most.
    template <class TRequest, class TResponse>
    static APIResponse<TResponse> InvokeAPI(const std::string& apiName, APIRequest<TRequest> request) {
        APIObject<TRequest, TResponse> call{std::move(request), {}};
        PostAndBlock(apiName, Seal(call.Request), [&](const WebRequest& web) { ReadResponse(web, call); });
        return call.Response;
    }

    /// Every line about a call passes through here, where it loses its credentials.
    template <class... Args>
    static void doLog(std::string_view pattern, const Args&... args) {
        CDebug::Log(pattern, Redacted(args)...);
    }

private:
    using ReplyHandler = std::function<void(const WebRequest&)>;

    struct Failure {
        int Code;
        std::string Description;
        std::string Detail;
    };

    template <class T>
    static std::string Seal(APIRequest<T>& request) {
        request.RequestToken = GameConfig::Instance()->APIKEY;
        return Json::ToString(request);
    }

    template <class TRequest, class TResponse>
    static void ReadResponse(const WebRequest& web, APIObject<TRequest, TResponse>& call) {
        if (const auto failure = ReadReply(web, [&](JsonValue json) { Json::Read(json, call.Response); })) {
            call.Response = {failure->Code, failure->Description, failure->Detail, call.Request.MessageType};
        }
        doLog("InvokeCompleted : {}", call.Response);
    }

    static void Post(const std::string& apiName, const std::string& envelope, ReplyHandler onReply);
    static void PostAndBlock(const std::string& apiName, const std::string& envelope, const ReplyHandler& onReply);
    static std::optional<Failure> ReadReply(const WebRequest& web, const std::function<void(JsonValue)>& read);
};

}  // namespace narvelle
