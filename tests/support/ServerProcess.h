#pragma once

#include "platform/net/Frames.h"
#include "support/ChildProcess.h"

namespace quillmora {

/// The real quillmora-server on a free port. It is killed at the end, with no chance to tidy up.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& databaseFile);

    int port() const { return listeningOn; }
    /// Sends the bytes on a connection of their own. No reply means that the server hung up.
    std::optional<Message> exchange(const std::string& bytes) const;

private:
    ChildProcess process;
    int listeningOn;
};

} // namespace quillmora
