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

    /// While there is a connection it does nothing.
    void initSocket(std::string newHost, int newPort, Handlers newHandlers);
    /// The outcome comes later, as a status.
    void connect();
    void send(const Message& message);
    void close();

private:
    void onData(std::string_view bytes);

    std::string host;
    int port = 0;
    Handlers handlers;
    std::optional<TcpConnection> connection;
    std::optional<MessageReader> reader;
    Subscription closedReport;
};

} // namespace quillmora
