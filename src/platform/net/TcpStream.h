#pragma once

#include "platform/net/TcpConnection.h"

#include <array>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace quillmora {

/// A completion handler that is dropped once its owner has gone, and keeps it alive while it runs.
template <class Owner, class Handler>
auto whileAlive(Owner& owner, Handler handler) {
    return [weak = owner.weak_from_this(), handler = std::move(handler)](auto... results) mutable {
        if (const auto alive = weak.lock())
            handler(std::move(results)...);
    };
}

/// The socket of a `TcpConnection` and what it has under way. It uses Asio's single operations only:
/// a composed one would go on with a socket that has gone.
class TcpStream : public std::enable_shared_from_this<TcpStream> {
public:
    /// Not connected yet.
    explicit TcpStream(std::shared_ptr<asio::io_context> shared);
    /// Of a connection that a listener accepted.
    TcpStream(std::shared_ptr<asio::io_context> shared, asio::ip::tcp::socket accepted);

    void setHandlers(TcpConnection::Handlers newHandlers) { handlers = std::move(newHandlers); }
    /// Connects to the first address of the host that takes the connection.
    void connect(const std::string& host, int port);
    void read();
    void send(std::string_view bytes);
    bool isSending() const { return !writing.empty(); }

private:
    using Endpoints = asio::ip::tcp::resolver::results_type;

    /// Tries the addresses from this one on.
    void tryAddress(const Endpoints::const_iterator& candidate);
    void write();

    std::shared_ptr<asio::io_context> context;
    asio::ip::tcp::resolver resolver;
    asio::ip::tcp::socket socket;
    TcpConnection::Handlers handlers;
    std::array<char, 16384> received{};
    /// Asio reads from `writing`, so what is sent meanwhile waits in `queued`.
    std::string writing;
    std::string queued;
};

} // namespace quillmora
