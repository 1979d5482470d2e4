#pragma once

#include "platform/net/Frames.h"

namespace quillmora {

/// A friend as the server knows them.
struct ServerFriend {
    std::optional<std::string> nickname;
    /// A level id.
    std::optional<int> cur_stage;
    std::optional<int> star;
};

/// By account id.
using ServerFriends = std::map<std::string, ServerFriend>;

/// A reply of the game server, with every field checked.
struct ServerReply {
    /// Throws MalformedMessage.
    explicit ServerReply(const Message& message);

    /// That of the request which it answers.
    int type = 0;
    std::optional<int> err;
    std::optional<std::string> userid;
    std::optional<ServerFriends> friends;
};

} // namespace quillmora
