#pragma once

#include "platform/render/Bitmap.h"

#include <string_view>

/// What the baker does to pixels besides drawing them. It encodes through libpng and stb itself, for
/// settings of its own and without SDL.
namespace quillmora::bake {

/// Pixels counted from the top left corner.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Around all that is not transparent; without size when there is nothing.
PixelBox inkOf(const Bitmap& bitmap);
/// What lies outside the bitmap repeats its edge.
Bitmap cut(const Bitmap& bitmap, PixelBox box);
void paste(Bitmap& onto, const Bitmap& piece, int left, int top);
/// Gives transparent pixels the colour of the ink beside them, or filtering would darken the rim.
void bleed(Bitmap& bitmap);

Bitmap decodePng(std::string_view bytes);
std::string encodePng(const Bitmap& bitmap);
std::string encodeJpeg(const Bitmap& bitmap);

} // namespace quillmora::bake
