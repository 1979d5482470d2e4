/*
 * Starts a program lying beside the running one, reads its standard output line by line and kills
 * it when the object goes.
 */
#include "support/ChildProcess.h"

#include "platform/core/Error.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace quillmora {

std::string programBesideThis(const std::string& program) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments) : name(program) {
    std::string path = programBesideThis(program);
    std::vector<char*> words{path.data()};
    for (std::string& argument : arguments)
        words.push_back(argument.data());
    words.push_back(nullptr);

    std::array<int, 2> ends{};
    // Both pipe ends close themselves on exec; the copy that dup2 makes on standard output stays
    // open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0 || (process = fork()) < 0)
        throw Error("cannot start {}", name);
    if (process == 0) {
        // Ends the child even if the test process dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        execv(path.c_str(), words.data());
        _exit(EXIT_FAILURE);
    }
    // While the parent held this end, reading would never reach the end of the file.
    close(ends[1]);
    output.reset(fdopen(ends[0], "r"));
}

ChildProcess::~ChildProcess() {
    kill(process, SIGKILL);
    // Collects the killed child, so that no zombie remains.
    waitpid(process, nullptr, 0);
}

std::string ChildProcess::readLine() {
    std::string line;
    // Text without a closing line break is dropped when the output ends, and the error is thrown.
    for (int letter = 0; (letter = std::fgetc(output.get())) != '\n'; line += static_cast<char>(letter))
        if (letter == EOF)
            throw Error("{} has ended", name);
    return line;
}

} // namespace quillmora
