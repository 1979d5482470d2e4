#pragma once

#include "platform/core/Rgba.h"

#include <string>
#include <vector>

namespace quillmora {

/// Pixels in rows from the top left, with straight alpha. Holding them needs only this header, which
/// lets the asset baker share the type without SDL; `load` and `save` go through SDL_image.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Rgba fill = {0, 0, 0, 0})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    /// An error when the file at this whole path is not a sound PNG.
    static Bitmap load(const std::string& path);
    /// Makes the missing folders; an error when the PNG cannot be written.
    void save(const std::string& path) const;

    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Rgba at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace quillmora
