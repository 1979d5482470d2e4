/*
 * Runs requests to the game server one at a time. MsgDoneById starts a request or queues it; once
 * the socket reports that it is connected, sendMsg writes the message, and the reply comes back
 * through callData. A reply, an error, a failure or the deadline ends the request through
 * closeConnect. The next request in the queue starts only when the socket reports that it has
 * closed, so curMsg, netstate and the deadline belong to a single request.
 */
#include "game/view/serverInterface/ServerInterface.h"

#include "game/const/Language.h"
#include "game/const/ServerCode.h"
#include "game/manager/SharedManager.h"
#include "game/manager/TipsManager.h"
#include "game/view/dataCenter/FriendDataCenter.h"
#include "platform/core/Engine.h"
#include "platform/core/Scheduler.h"
#include "platform/host/HostBridge.h"

namespace quillmora {
namespace {

constexpr double replySeconds = 10;

RequestCode codeOf(ServerInterface::Kind kind) {
    const ServerCode& codes = serverCode();
    // The order must follow Kind, which counts from 1: GETFRIEND is 3, so it takes index 2,
    // FriendInfo. A kind beyond the array makes at() throw.
    const std::array byKind{codes.AccountNumber, codes.AccountNameMotify, codes.FriendInfo,
                            codes.AddFriend,     codes.AccountInfo,       codes.WarnAddFriend};
    return byKind.at(kind - ServerInterface::ACCOUNT);
}

bool needsAccount(ServerInterface::Kind kind) {
    using enum ServerInterface::Kind;
    // These kinds send the player's account id and report a result, so fail() uses the same test
    // to choose whom to tell.
    return kind == MOTIFYNAME || kind == GETFRIEND || kind == ADDFRIEND;
}

} // namespace

void ServerInterface::MsgDoneById(Kind kind, OnResult onResult, Payload payload) {
    Request request{kind, std::move(onResult), std::move(payload)};
    // On this platform no connection is opened and the callback is not called; kinds other than
    // ACCOUNT show a tip.
    if (device().platform == "windows") {
        if (kind != ACCOUNT)
            TipsManager::ShowText(Language::gm_SeverConnectFails);
    } else if (isIdle()) {
        start(std::move(request));
    } else if (!curMsg || curMsg->kind != kind) {
        // While a connection is closing curMsg is empty, so even a request of the kind that has
        // just ended is queued here.
        MsgCollect.push_back(std::move(request));
    }
}

void ServerInterface::start(Request request) {
    socket.initSocket(serverCode().host, serverCode().port,
                      {.onStatus = [this](Socket::Status status) { onStatus(status); },
                       .onData = [this](const Message& message) { callData(ServerReply(message)); }});
    socket.connect();
    netstate = CONNECTING;
    curMsg = std::move(request);
    // One deadline covers both connecting and waiting for the reply. closeConnect cancels it.
    deadline = scheduler().after(replySeconds, [this] { fail(); });
}

void ServerInterface::onStatus(Socket::Status status) {
    switch (status) {
    case Socket::Status::connected:
        netstate = CONNECTED;
        return sendMsg();
    case Socket::Status::failure:
        return fail();
    case Socket::Status::closed:
        netstate = CLOSE;
        if (!MsgCollect.empty()) {
            start(std::move(MsgCollect.front()));
            MsgCollect.pop_front();
        }
    }
}

void ServerInterface::sendMsg() {
    // ACCOUNT goes out with the device id, because it is the request that fetches the account id
    // which the others send.
    const Kind kind = curMsg->kind;
    const RequestCode code = codeOf(kind);
    const std::string& account = sharedManager().readData(Config::name);
    if (kind == ACCOUNT)
        return socket.send({code.category, {code.type, "", hostBridge().deviceId(), "hm"}});
    if (needsAccount(kind) && account == noName) {
        // The request ends before the callback runs, so a request made from the callback finds
        // curMsg empty and is queued.
        const OnResult onResult = closeConnect();
        return report(onResult, kind == GETFRIEND ? FriendListResult::refused : RequestResult::noAccount);
    }

    Message message{code.category, {code.type, account}};
    if (curMsg->payload)
        message.values.push_back(curMsg->payload());
    socket.send(message);
}

void ServerInterface::callData(const ServerReply& reply) {
    // An error reply carries no type, so it must be handled before the type is compared.
    if (reply.err)
        return callDataErr(*reply.err);
    const Kind kind = curMsg->kind;
    const bool answers = reply.type == codeOf(kind).type;
    // An empty id or "nil" must not reach the save, where "nil" means that there is no account
    // yet.
    if (answers && kind == ACCOUNT && (reply.userid.value_or("").empty() || reply.userid == noName))
        throw MalformedMessage("it holds no account id");
    // This clears curMsg, so the kind was copied first and the callback is handed over here.
    const OnResult onResult = closeConnect();
    if (!answers)
        return;

    switch (kind) {
    case ACCOUNT:
        return sharedManager().saveData(Config::name, *reply.userid, true);
    case GETFRIEND:
        if (reply.friends)
            friendData = *reply.friends;
        return report(onResult, FriendListResult::received);
    case WARMADDFRIEND:
        return FriendDataCenter::addNoticePlaceholder();
    case MOTIFYNAME:
    case ADDFRIEND:
        return report(onResult, RequestResult::done);
    case SAVEACCOUINTINFO:
        return;
    }
}

void ServerInterface::callDataErr(int err) {
    // The server's error code is passed on as the result, and an error of 1 would equal
    // RequestResult::done.
    if (curMsg->kind == ADDFRIEND && err == RequestResult::done)
        throw MalformedMessage("its error code would read as a success");
    if (curMsg->kind == GETFRIEND)
        report(curMsg->onResult, FriendListResult::refused);
    else if (curMsg->kind == ADDFRIEND)
        report(curMsg->onResult, err);
    closeConnect();
}

void ServerInterface::fail() {
    // The callback runs while curMsg is still set, so a request of the same kind made from it is
    // dropped.
    if (curMsg->kind == GETFRIEND)
        report(curMsg->onResult, FriendListResult::noConnection);
    else if (needsAccount(curMsg->kind))
        report(curMsg->onResult, RequestResult::noConnection);
    closeConnect();
}

ServerInterface::OnResult ServerInterface::closeConnect() {
    // The callback is moved out first because the reset destroys the request that holds it.
    OnResult onResult = std::move(curMsg->onResult);
    curMsg.reset();
    // State and deadline are settled before the socket closes, because the report of the close may
    // start the next request, which sets both anew.
    netstate = CLOSING;
    deadline.cancel();
    socket.close();
    return onResult;
}

void ServerInterface::report(const OnResult& onResult, int code) {
    if (onResult)
        onResult(code);
}

ServerInterface& serverinterface() {
    return service<ServerInterface>();
}

} // namespace quillmora
