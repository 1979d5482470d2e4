#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Bitmap.h"

#include <memory>
#include <unordered_map>

namespace quillmora {

/// The game's typeface, with a second one behind it for the letters that it lacks.
class Font {
public:
    /// A white letter, cut to its ink.
    struct Raster {
        Bitmap bitmap;
        /// From the pen, which is on the baseline, to the top left corner; y grows upwards.
        Vector2D corner;
        /// The pixels by which its strokes must swell to look as bold as the game's typeface.
        double missingWeight = 0;
    };

    /// How far the letter moves the pen, as a share of the font size.
    double advance(char32_t code);
    Raster rasterise(char32_t code, double pixelSize);

private:
    struct Face;

    /// The second face is large, and is opened only for the first letter that needs it.
    Face& faceFor(char32_t code);

    std::shared_ptr<Face> primary;
    std::shared_ptr<Face> fallback;
    std::unordered_map<char32_t, double> advances;
};

Font& font();

} // namespace quillmora
