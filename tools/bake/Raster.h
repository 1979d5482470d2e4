#pragma once

#include "bake/Drawing.h"
#include "bake/Pixels.h"

namespace quillmora::bake {

/// A part of a drawing, cropped to its ink and one transparent pixel around that.
struct Cutout {
    Bitmap bitmap;
    /// Its top left corner, in SVG coordinates.
    Vector2D corner;
};

/// As large as the drawing's `width` and `height`.
Bitmap rasterise(const Drawing& drawing);

/// At `density` pixels to the unit, by name. A part may reach beyond the drawing's frame.
std::map<std::string, Cutout> cutOut(const Drawing& drawing, const std::vector<Drawing::Part>& parts,
                                     double density);

} // namespace quillmora::bake
