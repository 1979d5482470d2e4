/*
 * Accepts TCP connections one after another and hands them to a callback as TcpConnection objects.
 * The constructor binds the address and starts the first accept; after that the Acceptor keeps
 * itself going, directly after a success and through a timer after an error. Once the listener has
 * gone, the pending step is dropped.
 */
#include "platform/net/TcpListener.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/net/TcpStream.h"

#include <asio/steady_timer.hpp>

namespace quillmora {
namespace {

/// An accept error can last, as when no file descriptors are left, and retried at once it would keep
/// a poll busy for ever.
constexpr std::chrono::milliseconds retryPause{100};

} // namespace

using asio::ip::tcp;

struct TcpListener::Acceptor : std::enable_shared_from_this<Acceptor> {
    Acceptor(std::shared_ptr<asio::io_context> shared, const tcp::endpoint& endpoint)
        : context(std::move(shared)), socket(*context, endpoint), pause(*context) {}

    void accept() {
        socket.async_accept(whileAlive(*this, [this](asio::error_code error, tcp::socket peer) {
            if (error)
                return retryLater(error);
            // Ends the run of errors, so that a later one is logged again.
            isFailing = false;
            // The next accept is already waiting when onAccept runs, so that handler may even
            // destroy the listener.
            accept();
            auto stream = std::make_shared<TcpStream>(context, std::move(peer));
            guarded([&] { onAccept(TcpConnection(std::move(stream))); });
        }));
    }

    /// Logs only the first error of a run of them.
    void retryLater(const asio::error_code& error) {
        if (!std::exchange(isFailing, true))
            logError("cannot accept a connection: {}", error.message());
        pause.expires_after(retryPause);
        pause.async_wait(whileAlive(*this, [this](asio::error_code) { accept(); }));
    }

    std::shared_ptr<asio::io_context> context;
    tcp::acceptor socket;
    asio::steady_timer pause;
    bool isFailing = false;
    std::function<void(TcpConnection)> onAccept;
};

TcpListener::TcpListener(Network& network, const std::string& address, int port,
                         std::function<void(TcpConnection)> onAccept) {
    try {
        const tcp::endpoint endpoint(asio::ip::make_address(address), static_cast<std::uint16_t>(port));
        acceptor = std::make_shared<Acceptor>(network.context, endpoint);
    } catch (const asio::system_error& error) {
        throw Error("cannot listen on {}:{}: {}", address, port, error.what());
    }
    acceptor->onAccept = std::move(onAccept);
    // Comes last, as whileAlive needs an Acceptor that a shared_ptr owns, and onAccept must be set
    // by then.
    acceptor->accept();
}

int TcpListener::port() const {
    // Asks the socket, as a listener opened on port 0 got its number from the system.
    return acceptor->socket.local_endpoint().port();
}

} // namespace quillmora
