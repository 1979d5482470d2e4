#pragma once

#include "platform/net/Frames.h"
#include "platform/net/TcpConnection.h"

namespace quillmora {

/// The one connection to the game server, which carries a message out and a reply back.
class Socket {
public:
    enum class Status {
        connected,
        /// It could not be made, ended before the reply or brought a malformed one.
        failure,
        /// Follows every `close` of a connection, in a later step.
        closed,
    };

    struct Handlers {
        std::function<void(Status)> onStatus;
        /// It may throw MalformedMessage, which is then reported as a failure.
        std::function<void(const Message&)> onData;
    };

    /// Makes the connection, not yet connected, with these handlers. While there is a connection it
    /// does nothing, and the handlers given are ignored.
    void initSocket(std::string host, int port, Handlers handlers);
    /// The outcome comes later, as a status.
    void connect();
    void send(const Message& message);
    /// Forgets the connection, so that the next `initSocket` makes a new one.
    void close();

private:
    /// A connection from `initSocket` to `close`; the link to the server exists from `connect`.
    struct Connection {
        std::string host;
        int port = 0;
        Handlers handlers;
        MessageReader reader{RECVBUFFERSIZE};
        std::optional<TcpConnection> link;
    };

    void onData(std::string_view bytes);

    std::unique_ptr<Connection> connection;
    Subscription closedReport;
};

} // namespace quillmora
