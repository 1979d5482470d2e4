#pragma once

#include "platform/console/ConsoleListener.h"
#include "platform/console/Interpreter.h"

namespace quillmora {

/// The developer console: a command that comes over TCP runs at the start of the next step. Only a
/// development build starts it.
class GameMgr {
public:
    /// When its port is taken, the game runs without a console.
    void Init();
    /// 0 while it does not listen.
    int port() const { return listeningOn; }

private:
    struct Command {
        ConsoleListener::Client client;
        std::string text;
    };

    bool EnableListenOnTCP(int portNumber);
    void AddConsoleCommand(const std::string& name, std::string help, ConsoleListener::Handler handler);
    void InsertConsoleCmd(Command command);
    void onEnterFrame();
    void ExecuteCmdString(const Command& command);

    ConsoleListener console;
    Interpreter interpreter;
    int listeningOn = 0;
    /// A newer command takes the place of one that has not run yet.
    std::optional<Command> wait_execute_cmd_string;
    Subscription everyStep;
};

GameMgr& gameMgr();

} // namespace quillmora
