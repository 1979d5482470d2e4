#pragma once

#include "Accounts.h"
#include "platform/net/TcpListener.h"

#include <chrono>

namespace quillmora {

/// Answers one request on each connection. A malformed, oversized or stalled one loses its
/// connection and costs nobody else anything.
class GameServer {
public:
    GameServer(Accounts& accounts, const std::string& address, int port);

    int port() const { return listener.port(); }
    [[noreturn]] void run();

private:
    using Clock = std::chrono::steady_clock;

    struct Client {
        TcpConnection connection;
        MessageReader reader;
        Clock::time_point deadline;
        bool isAnswered = false;
    };

    void accept(TcpConnection connection);
    void receive(std::uint64_t id, std::string_view bytes);

    Accounts& accounts;
    Network network;
    TcpListener listener;
    /// The oldest first.
    std::map<std::uint64_t, Client> clients;
    std::uint64_t lastId = 0;
};

} // namespace quillmora
