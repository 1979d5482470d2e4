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

Bitmap Bitmap::load(const std::string& path) {
    const auto stored = ownOrFail(IMG_Load(path.c_str()), SDL_FreeSurface, "decode " + path);
    const auto surface = ownOrFail(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0),
                                   SDL_FreeSurface, "convert " + path);
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4);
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

Texture::Texture(Bitmap bitmap) : size(bitmap.width, bitmap.height), bitmap(std::move(bitmap)) {}

void Texture::paste(const Bitmap& patch, int left, int top) {
    for (int y = 0; y < patch.height; ++y)
        std::copy_n(patch.pixels.begin() + y * patch.width, patch.width, &bitmap.at(left, top + y));
    firstStaleRow = firstStaleRow < staleRowEnd ? std::min(firstStaleRow, top) : top;
    staleRowEnd = std::max(staleRowEnd, top + patch.height);
    uploadedGrey.reset();
}

} // namespace quillmora
