/*
 * Carries one TCP connection from address lookup through connecting to reading and writing.
 * connect tries the host's addresses until one answers; from then on read keeps itself going until
 * an error, and send feeds a chain of writes that runs until nothing is queued. Events are told
 * through the handlers, so these have to be set first.
 */
#include "platform/net/TcpStream.h"

#include "platform/core/Log.h"

#include <utility>

namespace quillmora {
namespace {

using asio::ip::tcp;

void notify(const auto& handler, auto... arguments) {
    if (handler)
        guarded([&] { handler(arguments...); });
}

} // namespace

TcpStream::TcpStream(std::shared_ptr<asio::io_context> shared)
    : context(std::move(shared)), resolver(*context), socket(*context) {}

TcpStream::TcpStream(std::shared_ptr<asio::io_context> shared, tcp::socket accepted)
    : context(std::move(shared)), resolver(*context), socket(std::move(accepted)) {
    asio::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
}

void TcpStream::connect(const std::string& host, int port) {
    asio::error_code isName;
    const asio::ip::address address = asio::ip::make_address(host, isName);
    if (!isName) {
        tryAddress(
            Endpoints::create(tcp::endpoint(address, static_cast<std::uint16_t>(port)), host, "").begin());
        return;
    }
    resolver.async_resolve(
        host, std::to_string(port),
        whileAlive(*this, [this](asio::error_code, const Endpoints& found) { tryAddress(found.begin()); }));
}

void TcpStream::tryAddress(const Endpoints::const_iterator& candidate) {
    if (candidate == Endpoints::const_iterator()) {
        notify(handlers.onEnd);
        return;
    }
    // A fresh socket for each try, as the last one may have been opened for an address of the
    // other IP version.
    socket = tcp::socket(*context);
    socket.async_connect(*candidate, whileAlive(*this, [this, candidate](asio::error_code error) {
        if (error) {
            tryAddress(std::next(candidate));
            return;
        }
        // Reading starts before onConnected, so a read is under way to report a break when that
        // handler sends.
        read();
        notify(handlers.onConnected);
    }));
}

void TcpStream::read() {
    socket.async_read_some(asio::buffer(received),
                           whileAlive(*this, [this](asio::error_code error, std::size_t count) {
                               // The peer's orderly close arrives here as an error too. No further
                               // read starts, so onEnd is not heard twice.
                               if (error) {
                                   notify(handlers.onEnd);
                                   return;
                               }
                               notify(handlers.onData, std::string_view(received.data(), count));
                               read();
                           }));
}

void TcpStream::send(std::string_view bytes) {
    queued += bytes;
    if (!isSending())
        write();
}

void TcpStream::write() {
    // Takes all that was queued as one block, and only once the last block has gone: the buffer
    // must not change while Asio holds it.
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

} // namespace quillmora
