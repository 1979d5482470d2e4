/*
 * Runs the server as a child process on a port of the system's choosing and trades messages with
 * it over loopback. The constructor takes the port from the end of the child's first line, after
 * the colon.
 */
#include "support/ServerProcess.h"

#include "platform/core/Text.h"
#include "platform/net/TcpListener.h"

namespace quillmora {

ServerProcess::ServerProcess(const std::string& databaseFile)
    : process("quillmora-server", {"--port", "0", "--database", databaseFile}),
      listeningOn(std::stoi(splitEnd(process.readLine(), ":"))) {}

std::optional<Message> ServerProcess::exchange(const std::string& bytes) const {
    Network sockets;
    MessageReader reader(RECVBUFFERSIZE);
    std::optional<Message> reply;
    bool hasEnded = false;
    TcpConnection connection(sockets, TcpListener::loopback, port(),
                             {.onConnected = [&] { connection.send(bytes); },
                              .onData = [&](std::string_view piece) { reply = reader.feed(piece); },
                              .onEnd = [&] { hasEnded = true; }});
    // 1600 waits of 0.005 give the server at most about 8 seconds.
    for (int waits = 0; !reply && !hasEnded; ++waits) {
        if (waits == 1600)
            throw Error("the server neither answers nor hangs up");
        sockets.wait(0.005);
    }
    return reply;
}

} // namespace quillmora
