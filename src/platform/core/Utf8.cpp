/*
 * Converts between UTF-8 bytes and code points. Decoding checks each sequence and replaces what is
 * malformed, while encoding writes the codes it is given without checking them.
 */
#include "platform/core/Utf8.h"

#include <bit>

namespace quillmora {
namespace {

/// A code written with more bytes than it needs, or one kept for UTF-16's pairs, is no character.
bool isCharacter(char32_t code, std::size_t length) {
    // The smallest code that needs 1, 2, 3 or 4 bytes, so the length must lie in that range.
    constexpr char32_t shortest[] = {0, 0x80, 0x800, 0x10000};
    return code >= shortest[length - 1] && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        // The leading ones give the sequence's length: 0xe2 has three, and the mask 0x0f leaves
        // its payload, 2. With 0x82 and 0xac after it the code becomes 0x20ac.
        const std::size_t ones = std::countl_one(lead);
        char32_t code = lead & (0x7f >> ones);
        std::size_t length = 1;
        for (; length < ones && length < text.size() && (text[length] & 0xc0) == 0x80; ++length)
            code = code << 6 | (text[length] & 0x3f);
        // The length is checked before isCharacter indexes its table with it. A lone continuation
        // byte has a single one and fails here.
        const bool whole =
            ones == 0 || (ones >= 2 && ones <= 4 && length == ones && isCharacter(code, length));
        codes += whole ? code : U'\ufffd';
        // After a bad sequence only its first byte goes, so a good character right behind it is
        // still found.
        text.remove_prefix(whole ? length : 1);
    }
    return codes;
}

std::string encodeUtf8(std::u32string_view codes) {
    std::string text;
    for (const char32_t code : codes) {
        const int followers = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // Shifted by 2 this is 0x3fe0, and the cast to char keeps the low byte, 0xe0, the lead
        // mark of three bytes.
        const char32_t marker = followers == 0 ? 0 : 0xff80 >> followers;
        text += static_cast<char>(marker | code >> 6 * followers);
        for (int i = followers - 1; i >= 0; --i)
            text += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
    return text;
}

} // namespace quillmora
