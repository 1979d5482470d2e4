#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillmora {

inline constexpr int sampleRate = 44100;

/// Signed 16-bit stereo at `sampleRate`.
using Samples = std::vector<std::uint8_t>;

/// An error when the file at this whole path is no MP3. Any thread may call it. The mixer's own decoder
/// would hold up everything that plays until it had finished.
Samples decodeMp3(const std::string& path);

} // namespace quillmora
