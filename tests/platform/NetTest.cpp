// The network's transport under the virtual clock of the tests, against a server on loopback.
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/net/WebRequest.h"
#include "support/AppTest.h"

namespace narvelle {
namespace {

using NetTest = AppTest;

/// Takes one request on loopback and answers it only after that much real time.
class SlowServer {
public:
    explicit SlowServer(std::chrono::milliseconds delay) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        socklen_t size = sizeof address;
        if (bind(_socket, reinterpret_cast<const sockaddr*>(&address), size) != 0 || listen(_socket, 1) != 0 ||
            getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("Can't listen on loopback");
        }
        Port = ntohs(address.sin_port);
        _thread = std::jthread([this, delay] {
            const int connection = accept(_socket, nullptr, nullptr);
            if (connection < 0) return;
            std::string request;
            char buffer[4096];
            for (ssize_t got = 0;
                 !Strings::Contains(request, "\r\n\r\n") && (got = recv(connection, buffer, sizeof buffer, 0)) > 0;)
                request.append(buffer, got);
            std::this_thread::sleep_for(delay);
            const std::string_view reply = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\nlate";
            send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(connection);
        });
    }
    ~SlowServer() {
        // Ends a wait for a request that never came.
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }

    int Port = 0;

private:
    int _socket;
    std::jthread _thread;
};

TEST_F(NetTest, OnAVirtualClockNoTimePassesWhileAReplyIsOnItsWayHoweverLongTheServerTakes) {
    // Far longer than a reply on loopback takes, even on a machine that is kept busy.
    const SlowServer server(std::chrono::milliseconds(3500));
    const WebRequest request = WebRequest::Get(Format("http://127.0.0.1:{}/", server.Port));
    app->RunFrames();
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(request.Body(), "late");
}

}  // namespace
}  // namespace narvelle
