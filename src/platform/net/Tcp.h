#pragma once

#include "platform/core/Subscription.h"

#include <string>
#include <string_view>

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
    struct Context;

    /// Shared with the sockets, which may outlive this.
    std::shared_ptr<Context> context;
};

/// The game's network, which is polled every step.
Network& network();

/// The port that stands in for `port` in this run of the game.
int routedPort(int port);

/// Destroying it closes the connection, and no handler is called afterwards; a handler may do so.
class TcpConnection {
public:
    struct Handlers {
        Callback onConnected;
        /// The bytes come in pieces of any length.
        std::function<void(std::string_view bytes)> onData;
        /// It could not be made, or it broke, or the peer has no more to say. Heard at most once.
        Callback onEnd;
    };

    /// Starts to connect.
    TcpConnection(Network& network, const std::string& host, int port, Handlers handlers);
    TcpConnection(TcpConnection&&) = default;
    TcpConnection& operator=(TcpConnection&&) = default;

    /// Starts reading from a connection that a listener accepted.
    void receive(Handlers handlers);
    void send(std::string_view bytes);
    bool isSending() const;

private:
    friend class TcpListener;
    struct Stream;

    explicit TcpConnection(std::shared_ptr<Stream> accepted) : stream(std::move(accepted)) {}

    std::shared_ptr<Stream> stream;
};

class TcpListener {
public:
    static constexpr const char* loopback = "127.0.0.1";

    /// Port 0 is any free one. An error when the address cannot be had.
    TcpListener(Network& network, const std::string& address, int port,
                std::function<void(TcpConnection)> onAccept);

    int port() const;

private:
    struct Acceptor;

    std::shared_ptr<Acceptor> acceptor;
};

} // namespace quillmora
