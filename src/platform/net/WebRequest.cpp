#include "platform/net/WebRequest.h"

#include <fmt/format.h>

namespace narvelle {

WebRequest WebRequest::Get(std::string url, HttpHeaders headers) {
    return {std::move(url), std::move(headers), std::nullopt};
}

WebRequest WebRequest::Post(std::string url, Bytes body, HttpHeaders headers) {
    return {std::move(url), std::move(headers), std::move(body)};
}

std::string WebRequest::Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        const bool plain = (byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(byte) != text.npos;
        escaped += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

WebRequest::WebRequest(std::string url, HttpHeaders headers, std::optional<Bytes> body)
    : _exchange(std::make_shared<HttpExchange>(std::move(url), std::move(headers), std::move(body))) {
    HttpTransport::Current().Send(_exchange);
}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    std::swap(_exchange, other._exchange);
    return *this;
}

WebRequest::~WebRequest() {
    if (_exchange) _exchange->Aborted = true;
}

Routine WebRequest::UntilDone() const {
    return Poll([exchange = _exchange] { return exchange->Done.load(); });
}

const HttpExchange& WebRequest::Finished() const {
    static const HttpExchange kPending;
    return IsDone() ? *_exchange : kPending;
}

}  // namespace narvelle
