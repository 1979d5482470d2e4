/*
 * Cuts text at a delimiter and reads whole numbers strictly, reporting bad numbers as an unset
 * value instead of throwing.
 */
#include "platform/core/Text.h"

#include <charconv>

namespace quillmora {

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    if (delimiter.empty())
        return pieces;
    // Each round cuts off one piece and its delimiter, so "a,,b" gives "a", "" and "b".
    for (auto end = text.find(delimiter); end != std::string_view::npos; end = text.find(delimiter)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string splitEnd(std::string_view text, std::string_view delimiter) {
    const std::vector<std::string> pieces = split(text, delimiter);
    // Only an empty delimiter yields no pieces; an empty text still yields one empty piece.
    return pieces.empty() ? std::string() : pieces.back();
}

std::optional<int> wholeNumberIn(std::string_view text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    // Both tests are needed: "12x" parses without a fault but stops before the end, while an empty
    // text is a fault.
    return fault == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace quillmora
