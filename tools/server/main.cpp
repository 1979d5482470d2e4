/*
 * Reads the options, opens the accounts and serves until something throws, which is logged.
 */
#include "GameServer.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <cstdlib>
#include <limits>

namespace quillmora {
namespace {

int portIn(std::string_view text) {
    const std::optional<int> port = wholeNumberIn(text);
    if (!port || *port < 0 || *port > std::numeric_limits<std::uint16_t>::max())
        throw Error("{} is not a port", text);
    return *port;
}

void serve(std::span<char*> arguments) {
    std::map<std::string, std::string> options{
        {"--port", "20131"}, {"--database", "quillmora-server.db"}, {"--address", TcpListener::loopback}};
    // Options come in pairs of name and value, and a repeated one overwrites the earlier.
    for (; !arguments.empty(); arguments = arguments.subspan(2)) {
        if (arguments.size() < 2 || !options.contains(arguments[0]))
            throw Error("usage: quillmora-server [--port N] [--database FILE] [--address IP]");
        options[arguments[0]] = arguments[1];
    }
    const int port = portIn(options["--port"]);
    // The server keeps a reference to the accounts, so they are declared first and destroyed last.
    Accounts accounts(options["--database"]);
    GameServer server(accounts, options["--address"], port);
    // Port 0 lets the system choose, so the log asks the server for the real one.
    logInfo("listening on {}:{}", options["--address"], server.port());
    server.run();
}

} // namespace
} // namespace quillmora

int main(int count, char** arguments) {
    try {
        quillmora::serve(std::span(arguments, count).subspan(1));
    } catch (const std::exception& error) {
        quillmora::logError("{}", error.what());
    }
    // run does not return, so only a failure leads here.
    return EXIT_FAILURE;
}
