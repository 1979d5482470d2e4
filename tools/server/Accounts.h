#pragma once

#include "platform/net/Frames.h"
#include "platform/storage/Database.h"

namespace quillmora {

/// The players' accounts and friends, and the six requests that read and change them.
class Accounts {
public:
    explicit Accounts(const std::string& databaseFile);

    /// Throws MalformedMessage for what is not one of the six.
    Message answer(const Message& request);

private:
    using Reply = WireValue::Record;

    Reply replyTo(const Message& request);
    Reply accountOf(const std::string& device);
    Reply rename(const std::string& account, const std::string& nickname);
    Reply keepSnapshot(const std::string& account, const WireValue& snapshot);
    Reply addFriend(const std::string& account, const std::string& other);
    Reply friendsOf(const std::string& account);
    bool exists(const std::string& account);

    Database database;
};

} // namespace quillmora
