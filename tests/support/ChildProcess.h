#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace quillmora {

/// The path of a program in this one's own folder, where the build puts them all.
std::string programBesideThis(const std::string& program);

/// A running program from this one's own folder. It is killed at the end, or when this process ends.
class ChildProcess {
public:
    explicit ChildProcess(const std::string& program, std::vector<std::string> arguments = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Waits for the next line that it prints; an error when it ends first.
    std::string readLine();
    /// The file in which the system tells of it, as /proc/self/status does of this one.
    std::string statusFile() const { return "/proc/" + std::to_string(process) + "/status"; }

private:
    std::string name;
    int process = -1;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output{nullptr, std::fclose};
};

} // namespace quillmora
