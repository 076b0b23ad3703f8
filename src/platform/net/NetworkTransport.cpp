/*
 * Carries exchanges out on one background thread that drives a curl multi handle. Send queues an
 * exchange under the mutex and wakes the thread; Run turns it into a Transfer, whose callbacks
 * collect headers and body, and drops it once it is done or aborted. Settle watches the list of
 * exchanges under way, which the same mutex guards. The Transfers and their curl handles belong to
 * the thread alone, so they need no lock.
 */
#include "platform/net/NetworkTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>

#include "platform/base/Settings.h"
#include "platform/base/Strings.h"

namespace narvelle {
namespace {

// In bytes: 512 * 1,048,576 = 536,870,912, which still fits a 32-bit int before the conversion.
constexpr std::size_t kLargestReply = 512 << 20;

struct NetworkSettings {
    int NetworkTimeoutSeconds = 20;
};
BOOST_DESCRIBE_STRUCT(NetworkSettings, (), (NetworkTimeoutSeconds))

}  // namespace

/// One exchange while the library works on it.
class NetworkTransport::Transfer {
public:
    // Curl copies the URL, but keeps bare pointers to the header list and the post body. Both must
    // outlive the transfer, which is why it owns the list and shares the exchange.
    Transfer(CURLM* multi, std::shared_ptr<HttpExchange> exchange, long timeoutSeconds)
        : _multi(multi), _exchange(std::move(exchange)) {
        Set(CURLOPT_URL, _exchange->Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 5L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, timeoutSeconds);
        // Less than one byte a second for the whole time-out ends the transfer, so a slow but
        // moving download may take as long as it needs.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, timeoutSeconds);
        Set(CURLOPT_BUFFERSIZE, 512L << 10);
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_HEADERDATA, this);
        // A proxy from the environment can't reach this machine's own servers.
        if (Strings::Contains(_exchange->Url, "://127.0.0.1") || Strings::Contains(_exchange->Url, "://localhost")) {
            Set(CURLOPT_NOPROXY, "127.0.0.1,localhost");
        }
        // A name without a value removes the header that curl might add itself; with "Expect:
        // 100-continue" a larger post would first wait for the server's consent.
        AddHeader("Expect:");
        for (const auto& [name, value] : _exchange->RequestHeaders) AddHeader(name + ": " + value);
        Set(CURLOPT_HTTPHEADER, _headers.get());
        if (const auto& body = _exchange->PostBody) {
            // Without an explicit size curl would measure the body with strlen and stop at its
            // first zero byte.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
            Set(CURLOPT_POSTFIELDS, body->data());
        }
        curl_multi_add_handle(_multi, _easy.get());
    }
    Transfer(const Transfer&) = delete;
    // The handle has to leave the multi handle before the members' destructors clean it up.
    ~Transfer() { curl_multi_remove_handle(_multi, _easy.get()); }

    bool Is(const CURL* easy) const { return _easy.get() == easy; }
    bool IsOver() const { return _exchange->Done || _exchange->Aborted; }

    // An HTTP error such as 404 still counts as CURLE_OK here and goes to Reply with its body;
    // Fail is for transfers that broke off.
    void Finish(CURLcode result) {
        if (result != CURLE_OK) return _exchange->Fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _exchange->Reply(static_cast<int>(status), std::move(_body));
    }

private:
    // The option goes through C varargs, which convert nothing, so callers must pass the exact
    // type: 1L and not 1.
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    void AddHeader(const std::string& line) { _headers.reset(curl_slist_append(_headers.release(), line.c_str())); }

    // Curl always passes 1 as the element size, so the third parameter alone is the byte count.
    // Returning anything but that count makes curl end the transfer with a write error, which is
    // how a reply over the limit is refused.
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, Transfer* self) {
        curl_off_t expected = 0;
        curl_easy_getinfo(self->_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // An unknown length arrives as -1 and becomes 0: nothing is reserved and Progress stays
        // put until Reply. With a length of 1000, 250 bytes received give 0.25.
        const std::size_t total = std::max<curl_off_t>(expected, 0);
        if (std::max(total, self->_body.size() + size) > kLargestReply) return 0;
        if (self->_body.empty()) self->_body.reserve(total);
        self->_body.append(data, size);
        if (total > 0) self->_exchange->Progress = std::min(1.0f, static_cast<float>(self->_body.size()) / total);
        return size;
    }

    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, Transfer* self) {
        const std::string_view line = Strings::Trim({data, size});
        HttpHeaders& headers = self->_exchange->ResponseHeaders;
        if (line.starts_with("HTTP/")) {
            headers = {{"STATUS", std::string(line)}};  // after a redirect only the last reply counts
        } else if (const auto [name, value] = Strings::Cut(line, ":"); !name.empty()) {
            // A repeated header keeps its first value, as emplace doesn't overwrite.
            headers.emplace(Strings::ToUpper(name), Strings::Trim(value));
        }
        return size;
    }

    CURLM* _multi;
    std::shared_ptr<HttpExchange> _exchange;
    // Declared before the easy handle and so destroyed after it, as the handle points to this
    // list.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> _easy{curl_easy_init(), curl_easy_cleanup};
    Bytes _body;
};

// The time-out is at least 1, because curl reads 0 as its default connect time-out and as no
// low-speed check. The thread starts last, when the multi handle that Run uses exists.
NetworkTransport::NetworkTransport()
    : _timeoutSeconds(std::max(1, Settings::Read<NetworkSettings>().NetworkTimeoutSeconds)) {
    [[maybe_unused]] static const CURLcode kInitialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi.reset(curl_multi_init(), curl_multi_cleanup);
    _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
}

// The wake-up cuts short a poll that could last a minute. The thread is the last member, so it is
// joined before the mutex, the lists and the multi handle go.
NetworkTransport::~NetworkTransport() {
    _thread.request_stop();
    curl_multi_wakeup(_multi.get());
}

void NetworkTransport::Send(std::shared_ptr<HttpExchange> exchange) {
    const std::scoped_lock lock(_mutex);
    // Listed here at once, so that a Settle right after Send waits even if the thread hasn't taken
    // the exchange yet.
    _underWay.push_back(exchange);
    _queued.push_back(std::move(exchange));
    curl_multi_wakeup(_multi.get());
}

void NetworkTransport::Settle() {
    // However slow the server, the time-outs above end every exchange; one that the game gave up waits for nothing.
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return std::ranges::all_of(_underWay, &NetworkTransport::IsOver); });
}

bool NetworkTransport::IsOver(const std::shared_ptr<HttpExchange>& exchange) {
    return exchange->Done || exchange->Aborted;
}

void NetworkTransport::Run(std::stop_token stop) {
    CURLM* multi = _multi.get();
    // A list, because curl holds each Transfer's address for the callbacks, and a Transfer can be
    // neither copied nor moved.
    std::list<Transfer> transfers;
    while (!stop.stop_requested()) {
        std::unique_lock lock(_mutex);
        for (auto& exchange : std::exchange(_queued, {})) transfers.emplace_back(multi, exchange, _timeoutSeconds);
        lock.unlock();

        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            // Finish only records the result. Removing the handle here would invalidate the
            // message, so transfers are destroyed after this loop.
            for (Transfer& transfer : transfers) {
                if (transfer.Is(message->easy_handle)) transfer.Finish(message->data.result);
            }
        }
        if (transfers.remove_if([](const Transfer& transfer) { return transfer.IsOver(); }) > 0) {
            // Done is set without the mutex. Taking it before notifying ensures that a Settle
            // which has just found an exchange unfinished is already waiting and gets the signal.
            lock.lock();
            std::erase_if(_underWay, &NetworkTransport::IsOver);
            lock.unlock();
            _idle.notify_all();
        }
        // Aborting only sets a flag and wakes nobody, so with transfers open the loop looks again
        // after 200 ms at the latest. A wake-up sent before the poll begins isn't lost: it makes
        // the next poll return at once.
        curl_multi_poll(multi, nullptr, 0, transfers.empty() ? 60'000 : 200, nullptr);
    }
}

}  // namespace narvelle
