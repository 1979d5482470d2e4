/*
 * Forwards the calls of a connection to its TcpStream, which does the socket work.
 */
#include "platform/net/TcpConnection.h"

#include "platform/net/TcpStream.h"

namespace quillmora {

TcpConnection::TcpConnection(Network& network, const std::string& host, int port, Handlers handlers)
    : stream(std::make_shared<TcpStream>(network.context)) {
    stream->setHandlers(std::move(handlers));
    // Kept out of TcpStream's constructor: its completion handlers need a stream that a shared_ptr
    // already owns.
    stream->connect(host, port);
}

void TcpConnection::receive(Handlers handlers) {
    stream->setHandlers(std::move(handlers));
    stream->read();
}

void TcpConnection::send(std::string_view bytes) {
    stream->send(bytes);
}

bool TcpConnection::isSending() const {
    return stream->isSending();
}

} // namespace quillmora
