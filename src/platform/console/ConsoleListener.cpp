#include "platform/console/ConsoleListener.h"

#include "platform/core/Scheduler.h"

#include <nlohmann/json.hpp>

namespace quillmora {
namespace {

constexpr std::size_t longestLine = 1U << 20U;

} // namespace

int ConsoleListener::listen(int port) {
    listener.emplace(network(), TcpListener::loopback, port,
                     [this](TcpConnection connection) { accept(std::move(connection)); });
    everyStep = scheduler().every(0, [this] { dropFinishedSessions(); });
    return listener->port();
}

void ConsoleListener::addCommand(const std::string& word, std::string help, Handler handler) {
    commands[word] = {std::move(help), std::move(handler)};
}

void ConsoleListener::reply(Client client, const nlohmann::json& result) {
    const auto session = sessions.find(client);
    if (session == sessions.end())
        return;
    session->second.connection.send(result.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                                    '\n');
    --session->second.repliesOwed;
}

void ConsoleListener::refuse(Client client, std::string_view reason) {
    reply(client, {{"error", reason}});
}

void ConsoleListener::accept(TcpConnection connection) {
    const Client client{++lastClient};
    connection.receive({.onData = [this, client](std::string_view bytes) { receive(client, bytes); },
                        .onEnd = [this, client] { sessions.at(client).hasEnded = true; }});
    sessions.emplace(client, Session{std::move(connection)});
}

void ConsoleListener::receive(Client client, std::string_view bytes) {
    std::string& unread = sessions.at(client).unread;
    unread += bytes;
    for (std::size_t end = 0; (end = unread.find('\n')) != std::string::npos; unread.erase(0, end + 1))
        dispatch(client, unread.substr(0, end));
    if (unread.size() > longestLine)
        sessions.erase(client);
}

void ConsoleListener::dispatch(Client client, const std::string& line) {
    ++sessions.at(client).repliesOwed;
    const std::string word = line.substr(0, line.find(' '));
    if (const auto command = commands.find(word); command != commands.end()) {
        command->second.handler(client, line.substr(std::min(line.size(), word.size() + 1)));
        return;
    }
    std::string help = "unknown word";
    for (const auto& [known, command] : commands)
        help += "; " + known + ": " + command.help;
    refuse(client, help);
}

/// A client such as netcat stops sending and then waits for its answer.
void ConsoleListener::dropFinishedSessions() {
    std::erase_if(sessions, [](const auto& entry) {
        const Session& session = entry.second;
        return session.hasEnded && session.repliesOwed == 0 && !session.connection.isSending();
    });
}

} // namespace quillmora
