/*
 * Connects, accepts, reads and writes TCP sockets on the Asio context of a Network, which is
 * driven by hand through poll and wait. A TcpConnection owns a Stream, which resolves a host,
 * tries its addresses in turn, then reads in a loop and sends queued bytes block after block. A
 * TcpListener owns an Acceptor, which wraps each accepted socket in a Stream. Completion handlers
 * hold only weak pointers to these objects, so dropping the owner ends the work.
 */
#include "platform/net/Tcp.h"

#include "platform/core/Engine.h"
#include "platform/core/Error.h"
#include "platform/core/Scheduler.h"

#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace quillmora {
namespace {

using asio::ip::tcp;

/// A completion handler that is dropped once its owner has gone, and keeps it alive while it runs.
template <class Owner, class Handler>
auto whileAlive(Owner& owner, Handler handler) {
    // A strong pointer here would let a pending read keep its own stream open. Locking the weak
    // one for the call lets a handler destroy the connection while the stream's code is still
    // running.
    return [weak = owner.weak_from_this(), handler = std::move(handler)](auto... results) mutable {
        if (const auto alive = weak.lock())
            handler(std::move(results)...);
    };
}

struct GameNetwork {
    Network network;
    Subscription everyStep = scheduler().every(0, [this] { network.poll(); });
};

} // namespace

struct Network::Context {
    asio::io_context io;
};

Network::Network() : context(std::make_shared<Context>()) {}

void Network::poll() {
    // Without this, a context that once ran out of work would return at once from later polls.
    context->io.restart();
    context->io.poll();
}

void Network::wait(double seconds) {
    context->io.restart();
    context->io.run_for(std::chrono::microseconds(std::lround(seconds * 1e6)));
}

Network& network() {
    return service<GameNetwork>().network;
}

int routedPort(int port) {
    return environment().routePort ? environment().routePort(port) : port;
}

/// It uses Asio's single operations only: a composed one would go on with a socket that has gone.
struct TcpConnection::Stream : std::enable_shared_from_this<Stream> {
    using Endpoints = tcp::resolver::results_type;

    explicit Stream(std::shared_ptr<Network::Context> shared)
        : context(std::move(shared)), resolver(context->io), socket(context->io) {}

    void resolve(const std::string& host, int port) {
        asio::error_code isName;
        const asio::ip::address address = asio::ip::make_address(host, isName);
        if (!isName) {
            connect(Endpoints::create(tcp::endpoint(address, static_cast<std::uint16_t>(port)), host, "")
                        .begin());
            return;
        }
        // The error goes unread because a failed lookup gives an empty list, whose begin already
        // equals the end iterator that connect looks for.
        resolver.async_resolve(
            host, std::to_string(port),
            whileAlive(*this, [this](asio::error_code, const Endpoints& found) { connect(found.begin()); }));
    }

    void connect(const Endpoints::const_iterator& candidate) {
        if (candidate == Endpoints::const_iterator()) {
            notify(handlers.onEnd);
            return;
        }
        socket = tcp::socket(context->io);
        socket.async_connect(*candidate, whileAlive(*this, [this, candidate](asio::error_code error) {
            if (error) {
                connect(std::next(candidate));
                return;
            }
            read();
            notify(handlers.onConnected);
        }));
    }

    void read() {
        socket.async_read_some(asio::buffer(received),
                               whileAlive(*this, [this](asio::error_code error, std::size_t count) {
                                   if (error) {
                                       notify(handlers.onEnd);
                                       return;
                                   }
                                   // The view points into `received`, which the next read
                                   // overwrites, so onData must copy what it wants to keep.
                                   notify(handlers.onData, std::string_view(received.data(), count));
                                   read();
                               }));
    }

    // Goes round through its own handler until both strings are empty. If 4 of 10 bytes are taken,
    // the other 6 go out next; after an error the whole block is dropped.
    void write() {
        if (writing.empty())
            writing = std::exchange(queued, {});
        if (writing.empty())
            return;
        socket.async_write_some(asio::buffer(writing),
                                whileAlive(*this, [this](asio::error_code error, std::size_t count) {
                                    // The read that is under way reports a broken connection.
                                    writing.erase(0, error ? writing.size() : count);
                                    write();
                                }));
    }

    static void notify(const auto& handler, auto... arguments) {
        if (handler)
            guarded([&] { handler(arguments...); });
    }

    std::shared_ptr<Network::Context> context;
    tcp::resolver resolver;
    tcp::socket socket;
    Handlers handlers;
    std::array<char, 16384> received{};
    /// Asio reads from `writing`, so what is sent meanwhile waits in `queued`.
    std::string writing;
    std::string queued;
};

TcpConnection::TcpConnection(Network& network, const std::string& host, int port, Handlers handlers)
    : stream(std::make_shared<Stream>(network.context)) {
    stream->handlers = std::move(handlers);
    // Left out of Stream's constructor, since weak_from_this works only once a shared_ptr owns the
    // stream.
    stream->resolve(host, port);
}

void TcpConnection::receive(Handlers handlers) {
    stream->handlers = std::move(handlers);
    stream->read();
}

void TcpConnection::send(std::string_view bytes) {
    stream->queued += bytes;
    // Only an idle stream starts a write; a second call during one would hand Asio the same
    // `writing` again.
    if (!isSending())
        stream->write();
}

bool TcpConnection::isSending() const {
    return !stream->writing.empty();
}

struct TcpListener::Acceptor : std::enable_shared_from_this<Acceptor> {
    Acceptor(std::shared_ptr<Network::Context> shared, const tcp::endpoint& endpoint)
        : context(std::move(shared)), socket(context->io, endpoint) {}

    void accept() {
        socket.async_accept(whileAlive(*this, [this](asio::error_code error, tcp::socket peer) {
            // Waits for the next peer first, so that accepting goes on whatever becomes of this
            // one.
            accept();
            if (error)
                return;
            auto stream = std::make_shared<TcpConnection::Stream>(context);
            stream->socket = std::move(peer);
            // Small sends leave at once instead of being gathered. The overload with an error code
            // does not throw, and a failure here is ignored.
            stream->socket.set_option(tcp::no_delay(true), error);
            guarded([&] { onAccept(TcpConnection(std::move(stream))); });
        }));
    }

    std::shared_ptr<Network::Context> context;
    tcp::acceptor socket;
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
    acceptor->accept();
}

int TcpListener::port() const {
    // For a listener opened on port 0, this is the number the system chose.
    return acceptor->socket.local_endpoint().port();
}

} // namespace quillmora
