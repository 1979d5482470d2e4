#include "support/ServerProcess.h"

#include "platform/core/Text.h"
#include "platform/net/Tcp.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace quillmora {

ServerProcess::ServerProcess(const std::string& databaseFile) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quillmora-server";
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0 || (process = fork()) < 0)
        throw Error("cannot start the server");
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), "--port", "0", "--database", databaseFile.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    output.reset(fdopen(ends[0], "r"));
    std::array<char, 100> greeting{};
    if (!std::fgets(greeting.data(), greeting.size(), output.get()))
        throw Error("the server did not start");
    listeningOn = std::stoi(splitEnd(greeting.data(), ":"));
}

ServerProcess::~ServerProcess() {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

std::optional<Message> ServerProcess::exchange(const std::string& bytes) const {
    Network sockets;
    MessageReader reader(RECVBUFFERSIZE);
    std::optional<Message> reply;
    bool hasEnded = false;
    TcpConnection connection(sockets, TcpListener::loopback, port(),
                             {.onConnected = [&] { connection.send(bytes); },
                              .onData = [&](std::string_view piece) { reply = reader.feed(piece); },
                              .onEnd = [&] { hasEnded = true; }});
    for (int waits = 0; !reply && !hasEnded; ++waits) {
        if (waits == 1600)
            throw Error("the server neither answers nor hangs up");
        sockets.wait(0.005);
    }
    return reply;
}

} // namespace quillmora
