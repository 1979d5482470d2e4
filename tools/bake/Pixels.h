#pragma once

#include "platform/core/Rgba.h"

#include <string>
#include <vector>

namespace quillmora::bake {

/// Pixels counted from the top left corner.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels with straight alpha, in rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    /// Transparent.
    Bitmap(int width, int height);
    static Bitmap fromPng(std::string_view bytes);

    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Rgba at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Around all that is not transparent; without size when there is nothing.
    PixelBox ink() const;
    /// What lies outside this bitmap repeats its edge.
    Bitmap cut(PixelBox box) const;
    void paste(const Bitmap& other, int left, int top);
    /// Gives transparent pixels the colour of the ink beside them, or filtering would darken the rim.
    void bleed();

    std::string png() const;
    std::string jpeg() const;
};

} // namespace quillmora::bake
