/*
 * Plays the far end of the game's connections from within the test's own thread. Bytes pile up in
 * each client and the script is called after every arrival, so it may see half a message. Nothing
 * arrives unless the sockets are polled, which `runUntil` does between frames.
 */
#include "support/ScriptedPeer.h"

#include "support/Harness.h"

namespace quillmora {
namespace {

/// Leaves the system a moment to pass the bytes on.
constexpr double realSecondsPerStep = 0.0003;

} // namespace

ScriptedPeer::ScriptedPeer()
    : listener(sockets, TcpListener::loopback, 0,
               [this](TcpConnection connection) { accept(std::move(connection)); }) {}

bool ScriptedPeer::runUntil(Harness& game, const std::function<bool()>& condition, double seconds) {
    return game.runUntil(
        [&] {
            // Polling sits in the condition because the harness calls that before each step and
            // once after the last.
            sockets.poll();
            sockets.wait(realSecondsPerStep);
            return condition();
        },
        seconds);
}

void ScriptedPeer::accept(TcpConnection connection) {
    Client& client = clients.emplace_back();
    client.connection = std::make_unique<TcpConnection>(std::move(connection));
    // The callback keeps a reference to the client, so `clients` must not move its elements as it
    // grows.
    client.connection->receive({.onData = [this, &client](std::string_view bytes) {
        client.received += bytes;
        if (script)
            script(client);
    }});
}

} // namespace quillmora
