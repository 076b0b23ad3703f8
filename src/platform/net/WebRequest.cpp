/*
 * Starts an exchange as soon as a request is constructed and shares it with the transport. Results
 * are read through Finished, which shows an empty exchange until the transport sets Done; giving a
 * request up only raises Aborted for the transport to notice.
 */
#include "platform/net/WebRequest.h"

#include <charconv>
#include <thread>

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
        // Limited to ASCII so that the locale has no say in isalnum. Other bytes are escaped one
        // by one: a space gives "%20", and "é" in UTF-8 gives "%C3%A9".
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
    // The replaced exchange moves to the other request and is aborted when that one is destroyed.
    std::swap(_exchange, other._exchange);
    return *this;
}

WebRequest::~WebRequest() {
    // Null after a move.
    if (_exchange) _exchange->Aborted = true;
}

Routine WebRequest::UntilDone() const {
    // Shares the exchange instead of capturing this, so the routine stays valid if the request is
    // moved.
    return Poll([exchange = _exchange] { return exchange->Done.load(); });
}

const HttpExchange& WebRequest::Finished() const {
    static const HttpExchange kPending;
    return IsDone() ? *_exchange : kPending;
}

void WebRequest::BlockFor(double seconds) const {
    using namespace std::chrono;
    const auto end = steady_clock::now() + duration<double>(seconds);
    while (!IsDone() && steady_clock::now() < end) std::this_thread::sleep_for(1ms);
}

std::string WebRequest::Unescape(std::string_view text) {
    std::string result;
    for (; !text.empty(); text.remove_prefix(1)) {
        unsigned char byte = 0;
        // "%41" parses to 0x41, "A"; two characters are dropped here and the third by the loop. In
        // "%4G" parsing stops early, so the "%" is copied as text.
        if (text[0] == '%' && text.size() >= 3 &&
            std::from_chars(&text[1], &text[2] + 1, byte, 16).ptr == &text[2] + 1) {
            result += static_cast<char>(byte);
            text.remove_prefix(2);
        } else {
            result += text[0] == '+' ? ' ' : text[0];
        }
    }
    return result;
}

}  // namespace narvelle
