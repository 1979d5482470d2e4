#pragma once

#include <string>
#include <string_view>

namespace quillmora {

/// Each byte that belongs to no whole character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codes);

} // namespace quillmora
