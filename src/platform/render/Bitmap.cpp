/*
 * Moves pictures between files and plain pixel memory through SDL_image. Loading brings whatever
 * format was decoded to RGBA bytes first, so that the pixels can be copied straight into a Bitmap.
 * Saving lends the Bitmap's own memory to SDL without a copy.
 */
#include "platform/render/Bitmap.h"

#include "platform/render/Sdl.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

namespace quillmora {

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
    // Copied as one run, which relies on rows of four-byte pixels having no padding at their end.
    std::copy_n(static_cast<const Rgba*>(surface->pixels), bitmap.pixels.size(), bitmap.pixels.begin());
    return bitmap;
}

void Bitmap::save(const std::string& path) const {
    // A bare file name has no parent folder, so the path is made absolute before its folder is
    // taken.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // SDL only reads the pixels.
    void* rows = const_cast<Rgba*>(pixels.data());
    const auto surface = ownOrFail(
        SDL_CreateRGBSurfaceWithFormatFrom(rows, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface, "encode " + path);
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw Error("cannot write {}: {}", path, SDL_GetError());
}

} // namespace quillmora
