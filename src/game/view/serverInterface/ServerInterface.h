#pragma once

#include "game/net/Socket.h"
#include "game/view/serverInterface/ServerReply.h"

#include <deque>

namespace quillmora {

/// What the save holds for an account id or a nickname that the player does not have yet.
inline constexpr std::string_view noName = "nil";

/// The result codes of a change of nickname and of adding a friend. The last two are the server's.
namespace RequestResult {

inline constexpr int done = 1;
inline constexpr int noConnection = 2;
inline constexpr int noAccount = 3;
inline constexpr int alreadyFriends = 5;
inline constexpr int noSuchPlayer = 7;

} // namespace RequestResult

/// The result codes of asking for the friend list.
namespace FriendListResult {

inline constexpr int received = 0;
inline constexpr int noConnection = 1;
inline constexpr int refused = 2;

} // namespace FriendListResult

/// The client of the game server. Requests run one after another, each on a connection of its own.
class ServerInterface {
public:
    enum Kind { ACCOUNT = 1, MOTIFYNAME, GETFRIEND, ADDFRIEND, SAVEACCOUINTINFO, WARMADDFRIEND };

    /// Only MOTIFYNAME, GETFRIEND and ADDFRIEND report. It may come when the screen that asked has gone.
    using OnResult = std::function<void(int code)>;
    /// The value that follows the account id, asked for when the connection is up.
    using Payload = std::function<WireValue()>;

    /// A request of the kind that is under way is dropped; any other waits its turn.
    void MsgDoneById(Kind kind, OnResult onResult = {}, Payload payload = {});
    /// No request is under way or waiting.
    bool isIdle() const { return netstate == CLOSE; }

    /// From the last reply that held a friend list.
    ServerFriends friendData;

private:
    /// CLOSING lasts from the end of a request to the report that its connection has closed.
    enum NetState { CLOSE = 1, CLOSING, CONNECTING, CONNECTED };

    struct Request {
        Kind kind;
        OnResult onResult;
        Payload payload;
    };

    void start(Request request);
    void onStatus(Socket::Status status);
    void sendMsg();
    void callData(const ServerReply& reply);
    void callDataErr(int err);
    /// The callback runs before the close, as after an error reply.
    void fail();
    /// Ends the request under way and gives back its callback.
    OnResult closeConnect();
    static void report(const OnResult& onResult, int code);

    Socket socket;
    std::optional<Request> curMsg;
    NetState netstate = CLOSE;
    std::deque<Request> MsgCollect;
    Subscription deadline;
};

ServerInterface& serverinterface();

} // namespace quillmora
