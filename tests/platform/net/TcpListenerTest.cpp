/*
 * Drives a listener on a loopback port through a lasting accept error and back. The test finds the
 * listener's own socket, shuts it down beneath it, polls, then makes it listen again and connects
 * a client. All of it runs on one thread, so nothing is accepted except within wait.
 */
#include "platform/net/TcpListener.h"
#include "support/Fixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quillmora {
namespace {

using TcpListenerTest = EngineTest;

sockaddr_in loopbackAddress(int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, TcpListener::loopback, &address.sin_addr);
    return address;
}

/// The descriptor of the socket that listens on the port.
int listeningSocket(int port) {
    for (int descriptor = 0; descriptor < 1024; ++descriptor) {
        // Fresh for each descriptor, because getsockname writes to both the address and its
        // length.
        sockaddr_in address{};
        socklen_t length = sizeof address;
        int listens = 0;
        socklen_t flagLength = sizeof listens;
        // Closed descriptors and those that are no sockets fail the first call and are passed
        // over. The last condition rules out connected sockets, which can share the port.
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
            address.sin_family == AF_INET && ntohs(address.sin_port) == port &&
            getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &listens, &flagLength) == 0 && listens)
            return descriptor;
    }
    return -1;
}

TEST_F(TcpListenerTest, AnAcceptErrorThatLastsIsLoggedOnceAndTheListenerGoesOnAfterIt) {
    Network sockets;
    int accepted = 0;
    // Port 0 lets the system choose a free one. The network is declared first, so it outlives the
    // listener.
    const TcpListener listener(sockets, TcpListener::loopback, 0, [&](const TcpConnection&) { ++accepted; });
    const int listening = listeningSocket(listener.port());
    ASSERT_GE(listening, 0);

    // A listening socket that is shut down answers every accept with an error until it listens again.
    ASSERT_EQ(shutdown(listening, SHUT_RD), 0);
    for (int poll = 0; poll < 10; ++poll)
        sockets.wait(0.02);
    const std::vector<std::string> logged = takeErrors();
    ASSERT_EQ(logged.size(), 1U);
    EXPECT_NE(logged[0].find("cannot accept a connection"), std::string::npos) << logged[0];

    ASSERT_EQ(listen(listening, SOMAXCONN), 0);
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopbackAddress(listener.port());
    // Succeeds before the listener accepts, since the system completes the connection and queues
    // it.
    ASSERT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Waits about a second at most.
    for (int poll = 0; poll < 50 && accepted == 0; ++poll)
        sockets.wait(0.02);
    EXPECT_EQ(accepted, 1);
    close(client);
}

} // namespace
} // namespace quillmora
