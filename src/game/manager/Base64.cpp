/*
 * Packs bytes into symbols of six bits and back. The encoder always writes whole groups of four
 * symbols, and a pad replaces the last one when the text does not fill its final group. The
 * decoder uses pads only to decide whether to drop the last byte.
 */
#include "game/manager/Base64.h"

#include "platform/core/Error.h"

namespace quillmora::Base64 {

namespace {

constexpr char pad = '_';
constexpr unsigned symbolBits = 6;
constexpr unsigned byteBits = 8;

} // namespace

std::string to_base64(std::string_view text) {
    std::string encoding;
    for (std::size_t start = 0; start < text.size(); start += 3) {
        unsigned block = 0;
        // Bytes past the end count as zero. The cast keeps bytes above 127 from spreading sign
        // bits over the block.
        for (std::size_t i = start; i < start + 3; ++i)
            block = block << byteBits | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0U);
        for (const unsigned symbolsAfter : {3U, 2U, 1U, 0U})
            encoding += alphabet[(block >> (symbolsAfter * symbolBits)) % alphabet.size()];
    }
    // The single byte 65 gives positions 16, 16, 0, 0, and the last becomes the pad. Only zero
    // bits are lost.
    if (text.size() % 3 != 0)
        encoding.back() = pad;
    return encoding;
}

std::string from_base64(std::string_view encoding) {
    std::string text;
    int pads = 0;
    unsigned bits = 0;
    unsigned bitCount = 0;
    for (const char symbol : encoding) {
        if (symbol == pad) {
            ++pads;
            continue;
        }
        const std::size_t position = alphabet.find(symbol);
        if (position == std::string_view::npos)
            throw Error("Invalid character '{}' found.", symbol);
        bits = bits << symbolBits | static_cast<unsigned>(position);
        bitCount += symbolBits;
        if (bitCount >= byteBits) {
            bitCount -= byteBits;
            text += static_cast<char>(bits >> bitCount);
            // Keeps just the bits not yet written, fewer than eight.
            bits &= (1U << bitCount) - 1;
        }
    }
    if (bitCount > 0)
        text += static_cast<char>(bits);
    // Three symbols and a pad hold 18 bits: two bytes, and two spare bits that were added above as
    // a third byte, which goes here.
    if ((pads == 1 || pads == 2) && !text.empty())
        text.pop_back();
    return text;
}

} // namespace quillmora::Base64
