/*
 * Fills in how an exchange ends, and falls back to the network when the context holds no
 * transport.
 */
#include "platform/net/HttpTransport.h"

#include "platform/base/Context.h"
#include "platform/base/Format.h"
#include "platform/net/NetworkTransport.h"

namespace narvelle {

void HttpExchange::Reply(int status, Bytes body) {
    Status = status;
    Body = std::move(body);
    // A status line that the transport already stored, such as "HTTP/1.1 404 Not Found", is kept
    // by emplace; otherwise 404 gives "HTTP/1.1 404".
    const std::string& line = ResponseHeaders.emplace("STATUS", Format("HTTP/1.1 {}", status)).first->second;
    if (status >= 400) Error = line;
    Progress = 1;
    // Set last, since other threads read the fields above once they see it.
    Done = true;
}

void HttpExchange::Fail(std::string error) {
    Error = std::move(error);
    Done = true;
}

HttpTransport& HttpTransport::Current() {
    Context& context = Context::Current();
    HttpTransport* provided = context.Find<HttpTransport>();
    return provided ? *provided : context.Provide<HttpTransport>(std::make_shared<NetworkTransport>());
}

}  // namespace narvelle
