#pragma once

#include <string>
#include <string_view>

namespace quillmora::Base64 {

// The save's codec: a Base64 of the game's own, with its own alphabet and at most one pad symbol.

/// Stored saves depend on it, so it never changes.
inline constexpr std::string_view alphabet =
    "QuilmoraZ7YX3WVUT9SRP0ONM5LKJ2IHG8FED4CBA1zyxwv6tsqpnkjhgfedcb+/";

std::string to_base64(std::string_view text);

/// A text whose length was one more than a multiple of three comes back with a zero byte after it.
/// A character outside the alphabet is an error.
std::string from_base64(std::string_view encoding);

} // namespace quillmora::Base64
