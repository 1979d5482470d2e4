/*
 * Finds a picture's size when its texture is made, without keeping pixels; a file that cannot be
 * read as a picture makes the constructor throw.
 */
#include "platform/render/Texture.h"

#include "platform/core/Error.h"

#include <array>
#include <fstream>

namespace quillmora {
namespace {

Size readPngSize(const std::string& path) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    constexpr std::uint32_t longestSide = 16384;
    std::array<char, 24> header{};
    std::ifstream file(path, std::ios::binary);
    file.read(header.data(), header.size());
    const auto numberAt = [&header](int offset) {
        std::uint32_t number = 0;
        // The bytes come highest first: 0, 0, 1, 0 is 256. Without the cast, a byte from 0x80 up
        // could be negative and spoil the higher bits.
        for (int i = offset; i < offset + 4; ++i)
            number = number << 8 | static_cast<std::uint8_t>(header[i]);
        return number;
    };
    const std::uint32_t width = numberAt(16);
    const std::uint32_t height = numberAt(20);
    // A missing or short file fails here too, as the read leaves the stream in error.
    if (!file || std::string_view(header.data(), signature.size()) != signature ||
        std::min(width, height) == 0 || std::max(width, height) > longestSide)
        throw Error("{} is not a PNG picture", path);
    return {width, height};
}

Size readPictureSize(const std::string& path) {
    if (!path.ends_with(".jpg"))
        return readPngSize(path);
    // Decodes the whole picture for its size alone, then drops the pixels.
    const Bitmap decoded = Bitmap::load(path);
    return {decoded.width, decoded.height};
}

} // namespace

// The parameter has been moved from by now, hence `this->path`.
Texture::Texture(std::string path) : path(std::move(path)), size(readPictureSize(this->path)) {}

} // namespace quillmora
