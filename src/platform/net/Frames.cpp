/*
 * Turns messages into length-prefixed frames and back. framesOf packs a message and cuts the bytes
 * into frame bodies; MessageReader::feed joins arriving bodies until a short frame closes the
 * message, then decodes the category byte and the values.
 */
#include "platform/net/Frames.h"

#include <utility>

namespace quillmora {
namespace {

constexpr std::size_t lengthBytes = 2;

std::size_t byteAt(std::string_view bytes, std::size_t place) {
    return static_cast<unsigned char>(bytes[place]);
}

Message unpackMessage(std::string_view body) {
    if (body.empty())
        throw MalformedMessage("the message is empty");
    return {static_cast<int>(byteAt(body, 0)), unpackValues(body.substr(1))};
}

} // namespace

std::string framesOf(std::string_view bytes) {
    std::string frames;
    // The `<=` yields the short frame that ends a message: 65535 bytes give a full frame and then
    // an empty one, and no bytes give one empty frame.
    for (std::size_t offset = 0; offset <= bytes.size(); offset += RECVBUFFERSIZE) {
        const std::string_view body = bytes.substr(offset, RECVBUFFERSIZE);
        frames += static_cast<char>(body.size() / 256);
        frames += static_cast<char>(body.size() % 256);
        frames += body;
    }
    return frames;
}

std::string framesOf(const Message& message) {
    return framesOf(static_cast<char>(message.category) + packValues(message.values));
}

std::optional<Message> MessageReader::feed(std::string_view bytes) {
    unread += bytes;
    while (unread.size() >= lengthBytes) {
        const std::size_t length = byteAt(unread, 0) * 256 + byteAt(unread, 1);
        if (body.size() + length > largest)
            throw MalformedMessage("the message is longer than {} bytes", largest);
        if (unread.size() < lengthBytes + length)
            break;
        body.append(unread, lengthBytes, length);
        unread.erase(0, lengthBytes + length);
        // The exchange leaves `body` empty for the next message; feeding an empty view then
        // returns one that is already whole in `unread`.
        if (length < RECVBUFFERSIZE)
            return unpackMessage(std::exchange(body, {}));
    }
    return std::nullopt;
}

} // namespace quillmora
