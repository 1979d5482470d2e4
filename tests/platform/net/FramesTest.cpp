/*
 * Checks the bytes of messages on the wire and their way back through a reader. framesOf splits a
 * long message into frames, each with its length in two bytes, and MessageReader gathers fed bytes
 * until a frame ends the message.
 */
#include "platform/net/Frames.h"

#include <gtest/gtest.h>

namespace quillmora {
namespace {

using namespace std::string_literals;

TEST(FramesTest, TheLengthIsBigEndianAndTheValuesAreMessagePackOneAfterAnother) {
    const Message message{3, {1, "", "hm", WireValue::Record{{"a", WireValue::List{300, -1}}}}};
    // The body is 14 bytes, 0x000e. The suffix keeps the leading zero byte from ending the string,
    // and the literal is split because the letter a would otherwise be read as part of the hex
    // escape.
    const std::string bytes = "\x00\x0e\x03\x01\xa0\xa2hm\x81\xa1"s + "a\x92\xcd\x01\x2c\xff";
    EXPECT_EQ(framesOf(message), bytes);
    EXPECT_EQ(MessageReader(100).feed(bytes), message);
}

TEST(FramesTest, AReaderTakesOneMessageAfterAnother) {
    const Message first{1, {"first", WireValue::List(70'000, 0)}};
    const Message second{2, {"second"}};
    MessageReader reader(RECVBUFFERSIZE * 2);
    EXPECT_EQ(reader.feed(framesOf(first)), first);
    EXPECT_EQ(reader.feed(framesOf(second)), second);
}

TEST(FramesTest, ALongMessageEndsWithOneShorterFrame) {
    const std::map<std::size_t, std::vector<std::size_t>> cases{{65534, {65534}},
                                                                {65535, {65535, 0}},
                                                                {65536, {65535, 1}},
                                                                {131070, {65535, 65535, 0}},
                                                                {131071, {65535, 65535, 1}}};
    for (const auto& [length, expected] : cases) {
        // One byte for the 7 and one for each zero make exactly this length.
        const Message message{7, WireValue::List(length - 1, 0)};
        const std::string frames = framesOf(message);
        std::vector<std::size_t> bodies;
        // A full frame of 65535 means that more follows, so a body of just that length needs an
        // empty frame after it.
        for (std::size_t at = 0; at < frames.size(); at += 2 + bodies.back())
            bodies.push_back(static_cast<unsigned char>(frames[at]) * 256 +
                             static_cast<unsigned char>(frames[at + 1]));
        EXPECT_EQ(bodies, expected);

        MessageReader reader(length);
        EXPECT_FALSE(reader.feed(frames.substr(0, frames.size() - 1)));
        EXPECT_TRUE(reader.feed(frames.substr(frames.size() - 1)) == message);
        // The limit is inclusive: the length itself passes, one less throws.
        EXPECT_THROW(MessageReader(length - 1).feed(frames), MalformedMessage);
    }
}

} // namespace
} // namespace quillmora
