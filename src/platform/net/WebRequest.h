#pragma once

#include "platform/base/Routine.h"
#include "platform/net/HttpTransport.h"

namespace narvelle {

/// An HTTP request that runs in the background; destroying it aborts it. The reply reads as empty until it is done.
class WebRequest {
public:
    static WebRequest Get(std::string url, HttpHeaders headers = {});
    static WebRequest Post(std::string url, Bytes body, HttpHeaders headers = {});
    /// Makes a text safe as one piece of an address.
    static std::string Escape(std::string_view text);
    /// Decodes "%41" and "+"; a malformed escape stays as it is.
    static std::string Unescape(std::string_view text);

    WebRequest(WebRequest&&) noexcept = default;
    WebRequest& operator=(WebRequest&& other) noexcept;
    ~WebRequest();

    bool IsDone() const { return _exchange->Done; }
    /// For `co_await`.
    Routine UntilDone() const;
    /// Blocks the thread until it is done or that much real time has passed.
    void BlockFor(double seconds) const;
    /// From 0 to 1.
    float Progress() const { return _exchange->Progress; }

    const std::string& Url() const { return _exchange->Url; }
    std::string ToString() const { return Url(); }
    /// Empty on success. A failed connection, a cut-off reply and a status of 400 or above are errors.
    const std::string& Error() const { return Finished().Error; }
    int Status() const { return Finished().Status; }
    /// Names are in capitals, and "STATUS" holds the status line.
    const HttpHeaders& ResponseHeaders() const { return Finished().ResponseHeaders; }
    const Bytes& Body() const { return Finished().Body; }
    /// Moves a large body out.
    Bytes TakeBody() { return IsDone() ? std::move(_exchange->Body) : Bytes(); }

private:
    WebRequest(std::string url, HttpHeaders headers, std::optional<Bytes> body);
    const HttpExchange& Finished() const;

    std::shared_ptr<HttpExchange> _exchange;
};

}  // namespace narvelle
