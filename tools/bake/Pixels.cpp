#include "bake/Bitmap.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <png.h>
#include <stb/stb_image_write.h>

namespace quillmora::bake {
namespace {

constexpr int jpegQuality = 92;

/// The most opaque of a pixel and the eight around it.
Rgba strongestAround(const Bitmap& bitmap, int x, int y) {
    Rgba strongest = bitmap.at(x, y);
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row)
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column)
            if (bitmap.at(column, row).a > strongest.a)
                strongest = bitmap.at(column, row);
    return strongest;
}

} // namespace

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, Rgba{0, 0, 0, 0}) {}

Bitmap Bitmap::fromPng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
            return bitmap;
    }
    throw Error("cannot decode a PNG: {}", image.message);
}

PixelBox Bitmap::ink() const {
    int left = width;
    int right = 0;
    int top = height;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).a == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right == 0 ? PixelBox{} : PixelBox{left, top, right - left, bottom - top};
}

Bitmap Bitmap::cut(PixelBox box) const {
    Bitmap piece(box.width, box.height);
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            piece.at(x, y) = at(std::clamp(box.x + x, 0, width - 1), std::clamp(box.y + y, 0, height - 1));
    return piece;
}

void Bitmap::paste(const Bitmap& other, int left, int top) {
    for (int y = 0; y < other.height; ++y)
        for (int x = 0; x < other.width; ++x)
            at(left + x, top + y) = other.at(x, y);
}

void Bitmap::bleed() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).a == 0) {
                const Rgba beside = strongestAround(*this, x, y);
                at(x, y) = {beside.r, beside.g, beside.b, 0};
            }
        }
    }
}

std::string Bitmap::png() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr))
        throw Error("cannot encode a PNG: {}", image.message);
    bytes.resize(size);
    return bytes;
}

std::string Bitmap::jpeg() const {
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_jpg_to_func(append, &bytes, width, height, sizeof(Rgba), pixels.data(), jpegQuality))
        throw Error("cannot encode a JPEG");
    return bytes;
}

} // namespace quillmora::bake
