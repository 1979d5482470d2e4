/*
 * Decodes whole and broken UTF-8 from a table and encodes the whole text back.
 */
#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

namespace quillmora {
namespace {

TEST(Utf8Test, EachByteOfAnythingButAWholeCharacterStandsForItselfAsAReplacement) {
    constexpr char32_t bad = U'\ufffd';
    // The second row is the first two bytes of a character that is whole in the first row; cut
    // short, it gives two replacements, not one.
    const std::pair<std::string, std::u32string> cases[] = {
        {"a\xc3\xa9\xe5\x8b\x87\xf0\x9f\x98\x80", U"aé勇😀"},
        {"\xe5\x8b", {bad, bad}},
        {"\x80z", {bad, U'z'}},
        {"\xc0\xaf", {bad, bad}},
        {"\xe0\x80\xaf", {bad, bad, bad}},
        {"\xf0\x80\x80\xaf", {bad, bad, bad, bad}},
        {"\xed\xa0\x80", {bad, bad, bad}},
        {"\xf4\x90\x80\x80", {bad, bad, bad, bad}},
        {"\xf8\x88\x80\x80\x80", {bad, bad, bad, bad, bad}},
    };
    for (const auto& [bytes, codes] : cases) {
        EXPECT_EQ(decodeUtf8(bytes), codes) << bytes;
        // A replacement does not remember its byte, so broken rows cannot be encoded back.
        if (codes.find(bad) == std::u32string::npos) {
            EXPECT_EQ(encodeUtf8(codes), bytes);
        }
    }
}

} // namespace
} // namespace quillmora
