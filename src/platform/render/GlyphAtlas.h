#pragma once

#include "platform/render/Texture.h"

#include <unordered_map>

namespace quillmora {

/// The letters that have been drawn, packed into a few textures so that all text batches together.
class GlyphAtlas {
public:
    struct Glyph {
        /// Null for a letter without ink.
        Texture* page = nullptr;
        /// In shares of the page.
        Rect area;
        /// In pixels from the pen.
        Rect box;
    };

    /// The letter at a size in pixels, swollen on all sides by the width of its outline and, for a
    /// shadow, softened as far as the blur.
    const Glyph& glyph(char32_t code, double pixelSize, double outlinePixels, double blurPixels = 0);

    /// Starts afresh once too many pages have filled. Only between frames: a canvas points at them.
    void trim();

private:
    Glyph place(const Bitmap& bitmap, Vector2D corner);

    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::vector<std::unique_ptr<Texture>> pages;
    /// The free end of the row that is being filled.
    int nextLeft = 0;
    int rowTop = 0;
    int rowHeight = 0;
};

GlyphAtlas& glyphAtlas();

} // namespace quillmora
