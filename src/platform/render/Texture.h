#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Rgba.h"

#include <memory>
#include <string>
#include <vector>

namespace quillmora {

/// Pixels in rows from the top left, with straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Rgba fill = {0, 0, 0, 0});

    /// An error when the file at this whole path is not a sound PNG.
    static Bitmap load(const std::string& path);
    /// Makes the missing folders; an error when the PNG cannot be written.
    void save(const std::string& path) const;

    Rgba& at(int x, int y) { return pixels[y * width + x]; }
    Rgba at(int x, int y) const { return pixels[y * width + x]; }
};

/// A picture that can be drawn. One from a file keeps no pixels in memory, and is not decoded until
/// a renderer asks for it.
class Texture {
public:
    /// Reads only the header of the PNG at this whole path.
    explicit Texture(std::string path);
    explicit Texture(Bitmap bitmap);

    /// In pixels.
    Size getSize() const { return size; }
    /// Paints over part of a texture that was made from a bitmap.
    void paste(const Bitmap& patch, int left, int top);

private:
    friend class Renderer;

    std::string path;
    Size size;
    Bitmap bitmap;
    /// The rows that were painted since the last upload.
    int firstStaleRow = 0;
    int staleRowEnd = 0;
    /// The renderer's copies.
    std::shared_ptr<void> uploaded;
    std::shared_ptr<void> uploadedGrey;
};

} // namespace quillmora
