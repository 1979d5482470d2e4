#pragma once

#include <string>

namespace quillmora {

struct RequestCode {
    /// The byte that heads the request's frame.
    int category = 0;
    /// The request's first value; its reply carries the same.
    int type = 0;
};

/// Where the game server is, and the codes of the requests that it takes.
struct ServerCode {
    std::string host;
    int port = 0;
    RequestCode AccountNumber;
    RequestCode AccountNameMotify;
    RequestCode AccountInfo;
    RequestCode FriendInfo;
    RequestCode AddFriend;
    RequestCode WarnAddFriend;
    /// Reserved: no request uses it.
    RequestCode query;
};

const ServerCode& serverCode();
void loadServerCode();

} // namespace quillmora
