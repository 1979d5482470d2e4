#pragma once

#include "platform/net/TcpListener.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>

namespace quillmora {

/// Takes lines of the form "word text" on a loopback port, and answers each with one line of JSON.
class ConsoleListener {
public:
    /// Names a connection, even after it has gone.
    enum class Client : int {};
    /// It owes the client one `reply` or `refuse`, at once or later.
    using Handler = std::function<void(Client client, const std::string& text)>;

    /// Gives back the port. An error when it is taken.
    int listen(int port);
    void addCommand(const std::string& word, std::string help, Handler handler);

    void reply(Client client, const nlohmann::json& result);
    void refuse(Client client, std::string_view reason);

private:
    struct Command {
        std::string help;
        Handler handler;
    };
    struct Session {
        TcpConnection connection;
        std::string unread;
        int repliesOwed = 0;
        bool hasEnded = false;
    };

    void accept(TcpConnection connection);
    void receive(Client client, std::string_view bytes);
    void dispatch(Client client, const std::string& line);
    void dropFinishedSessions();

    std::optional<TcpListener> listener;
    std::map<std::string, Command> commands;
    std::map<Client, Session> sessions;
    int lastClient = 0;
    Subscription everyStep;
};

} // namespace quillmora
