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

class CardTexture;

/// A picture that can be drawn. It keeps no pixels in memory, and one from a file is not decoded until
/// a renderer asks for it.
class Texture {
public:
    /// Reads only the header of the PNG at this whole path.
    explicit Texture(std::string path);
    /// Clear all over.
    explicit Texture(Size pixels) : size(pixels) {}

    /// In pixels.
    Size getSize() const { return size; }
    /// Paints over part of a texture that began clear.
    void paste(Bitmap patch, int left, int top) { unsent.push_back({std::move(patch), left, top}); }

private:
    friend class Renderer;

    struct Patch {
        Bitmap bitmap;
        int left = 0;
        int top = 0;
    };

    std::string path;
    Size size;
    std::vector<Patch> unsent;
    std::shared_ptr<CardTexture> onCard;
};

} // namespace quillmora
