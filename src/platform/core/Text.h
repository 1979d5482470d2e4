#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillmora {

/// The pieces between the delimiters, empty ones included; none for an empty delimiter.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);

/// The last piece of `split`.
std::string splitEnd(std::string_view text, std::string_view delimiter);

} // namespace quillmora
