/*
 * Turns PNG bytes into RGBA bitmaps and back, writes JPEGs, and does the pixel work in between.
 * The helpers copy whole pixels and neither blend nor resample. paste() and bleed() change the
 * bitmap they are given, while the others return a new value. When libpng or stb reports a
 * failure, it is thrown as an Error.
 */
#include "bake/Pixels.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <png.h>
#include <stb/stb_image_write.h>

namespace quillmora::bake {
namespace {

constexpr int jpegQuality = 92;

/// The most opaque of a pixel and the eight around it.
Rgba strongestAround(const Bitmap& bitmap, int x, int y) {
    // Starting from the pixel itself and replacing it only for a greater alpha leaves a pixel with
    // no ink around it as it was.
    Rgba strongest = bitmap.at(x, y);
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row)
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column)
            if (bitmap.at(column, row).a > strongest.a)
                strongest = bitmap.at(column, row);
    return strongest;
}

} // namespace

Bitmap decodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        // The format must be set between the two calls: the first fills in what the file holds,
        // and the second converts to what is asked for here.
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
            return bitmap;
    }
    throw Error("cannot decode a PNG: {}", image.message);
}

PixelBox inkOf(const Bitmap& bitmap) {
    // Right and bottom are exclusive. One inked pixel at x 3 gives left 3, right 4 and width 1;
    // right stays 0 only when no pixel has ink.
    int left = bitmap.width;
    int right = 0;
    int top = bitmap.height;
    int bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y).a == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right == 0 ? PixelBox{} : PixelBox{left, top, right - left, bottom - top};
}

Bitmap cut(const Bitmap& bitmap, PixelBox box) {
    Bitmap piece(box.width, box.height);
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            piece.at(x, y) = bitmap.at(std::clamp(box.x + x, 0, bitmap.width - 1),
                                       std::clamp(box.y + y, 0, bitmap.height - 1));
    return piece;
}

// Nothing is clipped here, so the piece must fit inside at this place.
void paste(Bitmap& onto, const Bitmap& piece, int left, int top) {
    for (int y = 0; y < piece.height; ++y)
        for (int x = 0; x < piece.width; ++x)
            onto.at(left + x, top + y) = piece.at(x, y);
}

// Filled pixels keep alpha 0, so they are never picked as the strongest and the colour spreads by
// one pixel only.
void bleed(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y).a == 0) {
                const Rgba beside = strongestAround(bitmap, x, y);
                bitmap.at(x, y) = {beside.r, beside.g, beside.b, 0};
            }
        }
    }
}

std::string encodePng(const Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound. The write puts the real length into size, and the string is then shortened
    // to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr))
        throw Error("cannot encode a PNG: {}", image.message);
    bytes.resize(size);
    return bytes;
}

std::string encodeJpeg(const Bitmap& bitmap) {
    std::string bytes;
    // stb hands over the file in pieces, so each is added to the end.
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_jpg_to_func(append, &bytes, bitmap.width, bitmap.height, sizeof(Rgba),
                                bitmap.pixels.data(), jpegQuality))
        throw Error("cannot encode a JPEG");
    return bytes;
}

} // namespace quillmora::bake
