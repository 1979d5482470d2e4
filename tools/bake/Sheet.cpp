/*
 * Packs a sheet's frames into one PNG and writes an index with the rectangle of each frame. Widths
 * are tried in steps and the cheapest packing wins. Every frame is pasted with a rim around it,
 * which its rectangle in the index leaves out.
 */
#include "bake/Sheet.h"

#include <optional>
#include <stb/stb_rect_pack.h>

namespace quillmora::bake {
namespace {

/// Each frame's edge is repeated this far, so that filtering never reaches its neighbour and tiles
/// meet without a seam.
constexpr int rim = 2;
constexpr int widthStep = 32;

// The places follow the order of the sheet's frames and include the rims. The step added to both
// sides makes long shapes dearer: 64 by 64 costs 96 * 96 = 9216, but 32 by 128, of the same area,
// costs 64 * 160 = 10240.
struct Packing {
    std::vector<stbrp_rect> places;
    int width = 1;
    int height = 1;

    /// Prefers the squarer of two that are much the same.
    int cost() const { return (width + widthStep) * (height + widthStep); }
};

std::optional<Packing> packInto(const Sheet& sheet, int width) {
    Packing packing;
    for (const Sheet::Frame& frame : sheet.frames)
        packing.places.push_back({.w = frame.bitmap.width + 2 * rim, .h = frame.bitmap.height + 2 * rim});
    // With as many nodes as the width has pixels, stb need not round widths up.
    std::vector<stbrp_node> workspace(width);
    stbrp_context context;
    stbrp_init_target(&context, width, sheet.largestSize, workspace.data(), width);
    if (!stbrp_pack_rects(&context, packing.places.data(), static_cast<int>(packing.places.size())))
        return std::nullopt;
    // Trims the image to what is used, since the target was as high as the sheet may become.
    for (const stbrp_rect& place : packing.places) {
        packing.width = std::max(packing.width, place.x + place.w);
        packing.height = std::max(packing.height, place.y + place.h);
    }
    return packing;
}

Packing tightestPacking(const Sheet& sheet) {
    // On equal cost the narrower packing stays, as it was tried first.
    std::optional<Packing> best;
    for (int width = widthStep; width <= sheet.largestSize; width += widthStep)
        if (auto packing = packInto(sheet, width); packing && (!best || packing->cost() < best->cost()))
            best = std::move(packing);
    if (!best)
        throw Error("the {0} pictures of the sheet {1} do not fit into {2} by {2} pixels",
                    sheet.frames.size(), sheet.name, sheet.largestSize);
    return *best;
}

} // namespace

void Sheet::write(Job& job) const {
    const Packing packing = tightestPacking(*this);
    Bitmap image(packing.width, packing.height);
    Outline index{.kind = "sheet",
                  .attributes = {{"size", fmt::format("{},{}", image.width, image.height)},
                                 {"density", fmt::format("{}", density)}}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const stbrp_rect& place = packing.places[i];
        const Bitmap& bitmap = frames[i].bitmap;
        // Starting outside the bitmap makes cut() repeat its edge: a frame of 10 by 10 becomes 14
        // by 14, and its rectangle starts 2 pixels in.
        paste(image, cut(bitmap, {-rim, -rim, place.w, place.h}), place.x, place.y);
        const std::string rect =
            fmt::format("{},{},{},{}", place.x + rim, place.y + rim, bitmap.width, bitmap.height);
        index.children.push_back({"frame", frames[i].name, {{"rect", rect}}});
    }
    job.write(name + ".png", encodePng(image));
    job.write(name + ".plist", std::move(index));
}

} // namespace quillmora::bake
