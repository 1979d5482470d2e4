#pragma once

#include "platform/core/Subscription.h"
#include "platform/net/Network.h"

#include <string>
#include <string_view>

namespace quillmora {

class TcpStream;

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

    explicit TcpConnection(std::shared_ptr<TcpStream> accepted) : stream(std::move(accepted)) {}

    std::shared_ptr<TcpStream> stream;
};

} // namespace quillmora
