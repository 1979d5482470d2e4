#pragma once

#include "platform/net/TcpConnection.h"

namespace quillmora {

class TcpListener {
public:
    static constexpr const char* loopback = "127.0.0.1";

    /// Port 0 is any free one. An error when the address cannot be had.
    TcpListener(Network& network, const std::string& address, int port,
                std::function<void(TcpConnection)> onAccept);

    int port() const;

private:
    struct Acceptor;

    std::shared_ptr<Acceptor> acceptor;
};

} // namespace quillmora
