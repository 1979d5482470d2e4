#pragma once

#include "platform/net/Frames.h"

#include <cstdio>
#include <memory>

namespace quillmora {

/// The real quillmora-server on a free port. It is killed at the end, with no chance to tidy up.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& databaseFile);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return listeningOn; }
    /// Sends the bytes on a connection of their own. No reply means that the server hung up.
    std::optional<Message> exchange(const std::string& bytes) const;

private:
    int process = 0;
    int listeningOn = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output{nullptr, std::fclose};
};

} // namespace quillmora
