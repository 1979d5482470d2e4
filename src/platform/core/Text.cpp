#include "platform/core/Text.h"

namespace quillmora {

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    if (delimiter.empty())
        return pieces;
    for (auto end = text.find(delimiter); end != std::string_view::npos; end = text.find(delimiter)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string splitEnd(std::string_view text, std::string_view delimiter) {
    const std::vector<std::string> pieces = split(text, delimiter);
    return pieces.empty() ? std::string() : pieces.back();
}

} // namespace quillmora
