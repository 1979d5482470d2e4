#include "platform/render/Texture.h"

#include "platform/render/Sdl.h"

#include <SDL_image.h>

#include <filesystem>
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
        for (int i = offset; i < offset + 4; ++i)
            number = number << 8 | static_cast<std::uint8_t>(header[i]);
        return number;
    };
    const std::uint32_t width = numberAt(16);
    const std::uint32_t height = numberAt(20);
    if (!file || std::string_view(header.data(), signature.size()) != signature ||
        std::min(width, height) == 0 || std::max(width, height) > longestSide)
        throw Error("{} is not a PNG picture", path);
    return {width, height};
}

Size readPictureSize(const std::string& path) {
    if (!path.ends_with(".jpg"))
        return readPngSize(path);
    const Bitmap decoded = Bitmap::load(path);
    return {decoded.width, decoded.height};
}

} // namespace

Bitmap::Bitmap(int width, int height, Rgba fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::shared_ptr<SDL_Surface> decodePicture(const std::string& path) {
    auto stored = ownOrFail(IMG_Load(path.c_str()), SDL_FreeSurface, "decode " + path);
    if (stored->format->format == SDL_PIXELFORMAT_RGBA32)
        return stored;
    return ownOrFail(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface,
                     "convert " + path);
}

Bitmap Bitmap::load(const std::string& path) {
    const auto surface = decodePicture(path);
    Bitmap bitmap(surface->w, surface->h);
    std::copy_n(static_cast<const Rgba*>(surface->pixels), bitmap.pixels.size(), bitmap.pixels.begin());
    return bitmap;
}

void Bitmap::save(const std::string& path) const {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // SDL only reads the pixels.
    void* rows = const_cast<Rgba*>(pixels.data());
    const auto surface = ownOrFail(
        SDL_CreateRGBSurfaceWithFormatFrom(rows, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface, "encode " + path);
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw Error("cannot write {}: {}", path, SDL_GetError());
}

Texture::Texture(std::string path) : path(std::move(path)), size(readPictureSize(this->path)) {}

} // namespace quillmora
