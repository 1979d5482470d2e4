#pragma once

#include "platform/net/ValueList.h"

#include <optional>

namespace quillmora {

/// The largest body of a frame. A frame is a big-endian 16-bit length and that many bytes; a message
/// is any number of full frames and then one that is shorter, even if it has to be empty.
inline constexpr std::size_t RECVBUFFERSIZE = 65535;

/// One byte, and the packed values.
struct Message {
    int category = 0;
    WireValue::List values;

    bool operator==(const Message&) const = default;
};

std::string framesOf(std::string_view bytes);
std::string framesOf(const Message& message);

/// Puts messages together from bytes that arrive in pieces of any length.
class MessageReader {
public:
    explicit MessageReader(std::size_t largestMessage) : largest(largestMessage) {}

    /// The next message, once it is whole; what follows it waits for the next feed. Throws
    /// MalformedMessage.
    std::optional<Message> feed(std::string_view bytes);

private:
    std::size_t largest;
    std::string unread;
    std::string body;
};

} // namespace quillmora
