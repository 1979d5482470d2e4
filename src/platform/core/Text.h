#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmora {

/// The pieces between the delimiters, empty ones included; none for an empty delimiter.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);

/// The last piece of `split`.
std::string splitEnd(std::string_view text, std::string_view delimiter);

/// The whole text as a decimal number; unset when any of it is not, or when it is too large.
std::optional<int> wholeNumberIn(std::string_view text);

} // namespace quillmora
