/*
 * Carries a developer's text command from a TCP client to the interpreter, and the answer back.
 * The listener's handler only stores the command; a callback made every step takes it out and runs
 * it, so at most one command runs in a step. None of this is set up unless the port could be
 * opened.
 */
#include "GameMgr.h"

#include "console/Commands.h"
#include "platform/core/Engine.h"
#include "platform/core/Scheduler.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace quillmora {
namespace {

constexpr int consolePort = 10001;
constexpr int beforeTheGame = -1000;

} // namespace

void GameMgr::Init() {
    if (!EnableListenOnTCP(consolePort))
        return;
    defineCommands(interpreter);
    AddConsoleCommand("run", "runs a command string",
                      [this](ConsoleListener::Client client, const std::string& text) {
                          InsertConsoleCmd({client, text});
                      });
    everyStep = scheduler().every(
        0, [this] { onEnterFrame(); }, beforeTheGame);
}

bool GameMgr::EnableListenOnTCP(int portNumber) {
    try {
        listeningOn = console.listen(routedPort(portNumber));
        return true;
    } catch (const Error& error) {
        logInfo("There is no developer console: {}", error.what());
        return false;
    }
}

void GameMgr::AddConsoleCommand(const std::string& name, std::string help, ConsoleListener::Handler handler) {
    console.addCommand(name, std::move(help), std::move(handler));
}

void GameMgr::InsertConsoleCmd(Command command) {
    // There is room for one command. The client whose command is pushed out gets a refusal, so
    // that it is not left without an answer: if A is waiting when B arrives, B takes the slot and
    // A is refused.
    if (const auto replaced = std::exchange(wait_execute_cmd_string, std::move(command)))
        console.refuse(replaced->client, "replaced by a newer command");
}

void GameMgr::onEnterFrame() {
    // The slot is emptied before the command runs, so a command that fails is not tried again in
    // the next step.
    if (const auto command = std::exchange(wait_execute_cmd_string, std::nullopt))
        ExecuteCmdString(*command);
}

void GameMgr::ExecuteCmdString(const Command& command) {
    try {
        console.reply(command.client, interpreter.run(command.text));
    } catch (const InvalidCommand& error) {
        logError("Invalid CMD! {}", command.text);
        console.refuse(command.client, error.what());
    } catch (const Error& error) {
        logEscapedError(error);
        console.refuse(command.client, error.what());
    }
}

GameMgr& gameMgr() {
    return service<GameMgr>();
}

} // namespace quillmora
