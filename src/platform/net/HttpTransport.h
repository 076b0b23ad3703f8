#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Files.h"

namespace narvelle {

using HttpHeaders = std::map<std::string, std::string>;

/// One request and its reply, shared between the game and the transport's thread.
struct HttpExchange {
    std::string Url;
    HttpHeaders RequestHeaders;
    std::optional<Bytes> PostBody;  ///< none for a GET

    std::atomic<float> Progress = 0;
    std::atomic<bool> Aborted = false;
    /// The fields below are the transport's until this is set.
    std::atomic<bool> Done = false;

    int Status = 0;  ///< 0 when no reply came
    /// Names are in capitals, and "STATUS" holds the status line.
    HttpHeaders ResponseHeaders;
    Bytes Body;
    std::string Error;

    /// Ends the exchange with a reply; a status of 400 or above is an error whose body stays readable.
    void Reply(int status, Bytes body);
    void Fail(std::string error);
};

/// Carries exchanges out. Unless a host or a test provides one, the network serves.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    static HttpTransport& Current();

    /// Ends the exchange now or later, on any thread.
    virtual void Send(std::shared_ptr<HttpExchange> exchange) = 0;
    /// Returns once every exchange under way has ended or been given up, however long that takes in real time: a
    /// virtual clock would otherwise race past a slow reply, and what a test sees would hang on how busy the machine
    /// is.
    virtual void Settle() {}
};

}  // namespace narvelle
