/*
 * Runs the client connections. accept files each new one under a rising id, and receive feeds its
 * bytes to the reader until a whole message is there, then sends the answer. run drives the
 * network and sweeps out clients whose deadline has passed.
 */
#include "GameServer.h"

#include "platform/core/Log.h"

namespace quillmora {
namespace {

constexpr std::size_t largestRequest = 4 * RECVBUFFERSIZE;
constexpr std::size_t mostClients = 500;
constexpr std::chrono::seconds patience{10};
constexpr double sweepSeconds = 0.25;

} // namespace

GameServer::GameServer(Accounts& accounts, const std::string& address, int port)
    : accounts(accounts),
      listener(network, address, port, [this](TcpConnection connection) { accept(std::move(connection)); }) {}

void GameServer::run() {
    for (;;) {
        network.wait(sweepSeconds);
        // Bytes that arrive do not extend a deadline, so sending slowly gains no time.
        std::erase_if(clients, [](const auto& entry) { return entry.second.deadline < Clock::now(); });
    }
}

void GameServer::accept(TcpConnection connection) {
    // An honest request is over in moments, so the oldest is the likeliest to have stalled.
    if (clients.size() == mostClients)
        clients.erase(clients.begin());
    const std::uint64_t id = ++lastId;
    // The callbacks hold the id, not the client, which enters the map only afterwards.
    connection.receive({.onData = [this, id](std::string_view bytes) { receive(id, bytes); },
                        .onEnd = [this, id] { clients.erase(id); }});
    clients.emplace(id,
                    Client{std::move(connection), MessageReader(largestRequest), Clock::now() + patience});
}

void GameServer::receive(std::uint64_t id, std::string_view bytes) {
    Client& client = clients.at(id);
    try {
        if (client.isAnswered)
            throw MalformedMessage("it goes on after its request");
        if (const std::optional<Message> request = client.reader.feed(bytes)) {
            client.connection.send(framesOf(accounts.answer(*request)));
            client.isAnswered = true;
        }
    } catch (const Error& error) {
        logInfo("connection {} is dropped: {}", id, error.what());
        // This destroys what client refers to, so it has to come last.
        clients.erase(id);
    }
}

} // namespace quillmora
