/*
 * Runs an Asio context on the caller's own thread, and polls the game's network once a step.
 */
#include "platform/net/Network.h"

#include "platform/core/Engine.h"
#include "platform/core/Scheduler.h"

#include <cmath>

#include <asio/io_context.hpp>

namespace quillmora {
namespace {

struct GameNetwork {
    Network network;
    Subscription everyStep = scheduler().every(0, [this] { network.poll(); });
};

} // namespace

Network::Network() : context(std::make_shared<asio::io_context>()) {}

void Network::poll() {
    // A context that has run out of work stays stopped, and would run nothing on the next call
    // without this.
    context->restart();
    context->poll();
}

void Network::wait(double seconds) {
    context->restart();
    context->run_for(std::chrono::microseconds(std::lround(seconds * 1e6)));
}

Network& network() {
    return service<GameNetwork>().network;
}

int routedPort(int port) {
    return environment().routePort ? environment().routePort(port) : port;
}

} // namespace quillmora
