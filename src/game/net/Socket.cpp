/*
 * Runs one exchange with the game server over a connection object that `close` drops as a whole.
 * The order is `initSocket`, `connect`, `send`: connecting needs that object, and sending needs
 * the link that `connect` makes.
 */
#include "game/net/Socket.h"

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace quillmora {

void Socket::initSocket(std::string host, int port, Handlers handlers) {
    if (!connection)
        connection = std::make_unique<Connection>(std::move(host), port, std::move(handlers));
}

void Socket::connect() {
    // A handler may close the connection, which holds the handlers; so each runs from a copy.
    const auto report = [onStatus = connection->handlers.onStatus](Status status) {
        return [onStatus, status] { onStatus(status); };
    };
    connection->link.emplace(
        network(), connection->host, routedPort(connection->port),
        TcpConnection::Handlers{.onConnected = report(Status::connected),
                                .onData = [this](std::string_view bytes) { onData(bytes); },
                                .onEnd = report(Status::failure)});
}

void Socket::send(const Message& message) {
    connection->link.value().send(framesOf(message));
}

void Socket::close() {
    if (!connection)
        return;
    // Moved out first, so the socket already counts as closed while the old connection is
    // destroyed at the end of this call. The later report holds its own copy of the handler for
    // that reason.
    const std::unique_ptr<Connection> closing = std::move(connection);
    closedReport =
        scheduler().after(0, [onStatus = closing->handlers.onStatus] { onStatus(Status::closed); });
}

void Socket::onData(std::string_view bytes) {
    // The reply handler may close the connection and then throw, and the catch below still needs
    // `onStatus`.
    const Handlers handlers = connection->handlers;
    try {
        if (const std::optional<Message> reply = connection->reader.feed(bytes))
            handlers.onData(*reply);
    } catch (const MalformedMessage& fault) {
        logInfo("The game server's reply is malformed: {}", fault.what());
        handlers.onStatus(Status::failure);
    }
}

} // namespace quillmora
