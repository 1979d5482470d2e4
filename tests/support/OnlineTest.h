#pragma once

#include "game/const/ServerCode.h"
#include "game/view/serverInterface/ServerInterface.h"
#include "support/GameTest.h"
#include "support/ScriptedPeer.h"

namespace quillmora {

/// The started game of a player with an account, and a scripted peer in the game server's place.
class OnlineTest : public GameTest {
protected:
    using Record = WireValue::Record;

    OnlineTest() {
        settle();
        routePort(serverCode().port, server.port());
        save(Config::name, "100001");
        server.script = [this](ScriptedPeer::Client& client) {
            if (const auto request = MessageReader(RECVBUFFERSIZE).feed(client.received)) {
                requests.push_back(*request);
                respond(client, *request);
            }
        };
    }

    static std::string replyOf(WireValue record) { return framesOf(Message{1, {std::move(record)}}); }

    /// From now on every request is answered with its own type and these fields.
    void replyWith(const Record& fields) {
        respond = [fields](ScriptedPeer::Client& client, const Message& request) {
            Record reply = fields;
            reply.emplace("type", request.values.at(0));
            client.send(replyOf(reply));
        };
    }

    /// Runs until no request is left.
    void settle() {
        ASSERT_TRUE(server.runUntil(*this, [] { return serverinterface().isIdle(); }));
    }

    ScriptedPeer server;
    std::vector<Message> requests;
    std::function<void(ScriptedPeer::Client&, const Message&)> respond = [](auto&, auto&) {};
};

} // namespace quillmora
