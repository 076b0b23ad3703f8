#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/HttpTransport.h"

namespace narvelle {

/// HTTP and HTTPS over the network, on one background thread. The setting "NetworkTimeoutSeconds" bounds how long a
/// connection may take and how long a transfer may stand still.
class NetworkTransport : public HttpTransport {
public:
    NetworkTransport();
    ~NetworkTransport() override;

    void Send(std::shared_ptr<HttpExchange> exchange) override;
    void Settle() override;

private:
    class Transfer;
    static bool IsOver(const std::shared_ptr<HttpExchange>& exchange);
    void Run(std::stop_token stop);

    long _timeoutSeconds;
    std::shared_ptr<void> _multi;
    std::mutex _mutex;
    std::condition_variable _idle;
    std::vector<std::shared_ptr<HttpExchange>> _queued;
    /// From the moment that it is sent until the thread has let it go.
    std::vector<std::shared_ptr<HttpExchange>> _underWay;
    std::jthread _thread;
};

}  // namespace narvelle
