#include "game/net/Socket.h"

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace quillmora {

void Socket::initSocket(std::string newHost, int newPort, Handlers newHandlers) {
    if (connection)
        return;
    host = std::move(newHost);
    port = newPort;
    handlers = std::move(newHandlers);
}

void Socket::connect() {
    reader.emplace(RECVBUFFERSIZE);
    connection.emplace(
        network(), host, routedPort(port),
        TcpConnection::Handlers{.onConnected = [this] { handlers.onStatus(Status::connected); },
                                .onData = [this](std::string_view bytes) { onData(bytes); },
                                .onEnd = [this] { handlers.onStatus(Status::failure); }});
}

void Socket::send(const Message& message) {
    connection.value().send(framesOf(message));
}

void Socket::close() {
    if (!connection)
        return;
    connection.reset();
    closedReport = scheduler().after(0, [onStatus = handlers.onStatus] { onStatus(Status::closed); });
}

void Socket::onData(std::string_view bytes) {
    try {
        if (const std::optional<Message> reply = reader->feed(bytes))
            handlers.onData(*reply);
    } catch (const MalformedMessage& fault) {
        logInfo("The game server's reply is malformed: {}", fault.what());
        handlers.onStatus(Status::failure);
    }
}

} // namespace quillmora
