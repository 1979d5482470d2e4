#pragma once

#include "platform/core/Geometry.h"

#include <memory>
#include <string>

namespace quillmora {

class Texture;

/// A picture: all of a texture or one rectangle of a sheet. It keeps its texture loaded. An empty
/// frame draws nothing.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<Texture> texture;
    /// In shares of the texture, from its top left corner.
    Rect area{{}, {1, 1}};
    /// In design units.
    Size size;

    explicit operator bool() const { return texture != nullptr; }
};

} // namespace quillmora
