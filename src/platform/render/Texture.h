#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Bitmap.h"

#include <memory>
#include <string>
#include <vector>

namespace quillmora {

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
