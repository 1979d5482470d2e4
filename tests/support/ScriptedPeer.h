#pragma once

#include "platform/net/TcpListener.h"

#include <list>

namespace quillmora {

class Harness;

/// A server on a free loopback port that does what a test says, on the test's own thread.
class ScriptedPeer {
public:
    struct Client {
        /// Null once the peer has hung up.
        std::unique_ptr<TcpConnection> connection;
        std::string received;

        void send(std::string_view bytes) const { connection->send(bytes); }
        void hangUp() { connection.reset(); }
    };

    ScriptedPeer();

    int port() const { return listener.port(); }
    /// Steps the game and the peer in turn; false when the condition does not come to hold within
    /// that much game time.
    [[nodiscard]] bool runUntil(Harness& game, const std::function<bool()>& condition, double seconds = 30);

    /// Called whenever more has been received.
    std::function<void(Client&)> script;
    /// Every connection so far.
    std::list<Client> clients;

private:
    void accept(TcpConnection connection);

    Network sockets;
    TcpListener listener;
};

} // namespace quillmora
