#pragma once

#include <memory>

namespace asio {
class io_context;
} // namespace asio

namespace quillmora {

/// Runs sockets without blocking. Their handlers are called only from inside `poll` and `wait`.
class Network {
public:
    Network();

    /// Handles what is ready.
    void poll();
    /// Handles what comes within that time.
    void wait(double seconds);

private:
    friend class TcpConnection;
    friend class TcpListener;

    /// Shared with the sockets, which may outlive this.
    std::shared_ptr<asio::io_context> context;
};

/// The game's network, which is polled every step.
Network& network();

/// The port that stands in for `port` in this run of the game.
int routedPort(int port);

} // namespace quillmora
