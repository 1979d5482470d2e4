/*
 * Draws a letter once for each mix of size, outline and blur, packs it into shared texture pages
 * and answers later requests from a map. A request that misses the map goes through the font's
 * raster, the swelling, the blur if there is one, and then the packing, which fills the last page
 * row by row. The map and the pages are cleared together, because the entries point at the pages.
 */
#include "platform/render/GlyphAtlas.h"

#include "platform/core/Engine.h"
#include "platform/core/Error.h"
#include "platform/render/Font.h"

#include <cmath>
#include <numeric>

namespace quillmora {
namespace {

constexpr int pageSide = 1024;
constexpr std::size_t mostPages = 4;

/// Sizes that differ by less than a quarter of a pixel share their letters.
std::uint64_t quarters(double pixels) {
    // 28 pixels become 112. The 16 bits keep one field of the key from running into the next, and
    // the wide return type leaves room for the shift by 48.
    return static_cast<std::uint16_t>(std::lround(pixels * 4));
}

/// The ink spread by a round pen, inside a clear margin that filtering may reach into.
Bitmap swollen(const Bitmap& ink, double radius, int margin) {
    Bitmap spread(ink.width + 2 * margin, ink.height + 2 * margin, {255, 255, 255, 0});
    const int reach = margin - 1;
    for (int down = -reach; down <= reach; ++down) {
        for (int across = -reach; across <= reach; ++across) {
            // At radius 2 a pixel 1 away gains 255, one 2 away gains 0 and one at (1, 2) loses 60,
            // which makes the soft edge. At radius 0 the ink is copied as it is.
            const int gain = static_cast<int>(255 * (radius - std::hypot(across, down)));
            for (int y = 0; gain > -255 && y < ink.height; ++y) {
                for (int x = 0; x < ink.width; ++x) {
                    const int inked = ink.at(x, y).a;
                    std::uint8_t& alpha = spread.at(x + margin + across, y + margin + down).a;
                    // Clear pixels are passed over, or a gain would turn them solid. With the
                    // present alpha as the lower bound, the strongest ink wins where strokes
                    // overlap.
                    if (inked > 0)
                        alpha = std::clamp<int>(inked + gain, alpha, 255);
                }
            }
        }
    }
    return spread;
}

int reachOf(double blurPixels) {
    return static_cast<int>(std::ceil(blurPixels));
}

/// The ink under a bell curve that fades out at the radius, in a margin as wide as the radius.
Bitmap blurred(const Bitmap& ink, double radius) {
    const int reach = reachOf(radius);
    // The weight at the radius is then exp(-2), about 0.14 of the middle one. The radius must be
    // above 0, which glyph() sees to.
    const double spread = radius / 2;
    std::vector<double> weights;
    for (int step = -reach; step <= reach; ++step)
        weights.push_back(std::exp(-step * step / (2 * spread * spread)));
    // With weights that add up to 1, the inside of a wide stroke keeps its alpha.
    const double whole = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (double& weight : weights)
        weight /= whole;

    // A pixel of the result at x takes the ink from x - 2 reach to x: across the rows, then down.
    Bitmap soft(ink.width + 2 * reach, ink.height + 2 * reach, {255, 255, 255, 0});
    std::vector<double> across(static_cast<std::size_t>(soft.width) * ink.height);
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < soft.width; ++x)
            for (int from = std::max(0, x - 2 * reach); from <= std::min(ink.width - 1, x); ++from)
                across[y * soft.width + x] += weights[from - x + 2 * reach] * ink.at(from, y).a;
    for (int y = 0; y < soft.height; ++y) {
        for (int x = 0; x < soft.width; ++x) {
            double alpha = 0;
            for (int from = std::max(0, y - 2 * reach); from <= std::min(ink.height - 1, y); ++from)
                alpha += weights[from - y + 2 * reach] * across[from * soft.width + x];
            soft.at(x, y).a = static_cast<std::uint8_t>(std::min(255L, std::lround(alpha)));
        }
    }
    return soft;
}

} // namespace

// The reference holds until trim(), since an unordered_map does not move its elements as it grows.
const GlyphAtlas::Glyph& GlyphAtlas::glyph(char32_t code, double pixelSize, double outlinePixels,
                                           double blurPixels) {
    // A letter's code takes 21 bits, which leaves the blur 11.
    const std::uint64_t key = quarters(pixelSize) << 48 | quarters(outlinePixels) << 32 |
                              std::min<std::uint64_t>(quarters(blurPixels), 0x7ff) << 21 | code;
    if (const auto found = glyphs.find(key); found != glyphs.end())
        return found->second;
    const Font::Raster raster = font().rasterise(code, pixelSize);
    // The empty entry is kept, so that a letter without ink is not rasterised again.
    if (raster.bitmap.pixels.empty())
        return glyphs[key];
    const double radius = outlinePixels + raster.missingWeight;
    const int margin = static_cast<int>(std::ceil(radius)) + 1;
    const Bitmap ink = swollen(raster.bitmap, radius, margin);
    // The margin pushes the top left corner left and up, which leaves the ink where it was.
    const Vector2D corner = raster.corner + Vector2D{-margin, margin};
    if (blurPixels <= 0)
        return glyphs[key] = place(ink, corner);
    const int reach = reachOf(blurPixels);
    return glyphs[key] = place(blurred(ink, blurPixels), corner + Vector2D{-reach, reach});
}

GlyphAtlas::Glyph GlyphAtlas::place(const Bitmap& bitmap, Vector2D corner) {
    if (std::max(bitmap.width, bitmap.height) > pageSide)
        throw Error("a letter of {} by {} pixels is too large to draw", bitmap.width, bitmap.height);
    // At nextLeft 1000 a letter 30 wide starts a new row. This must come before the test for a new
    // page, which needs the new rowTop.
    if (nextLeft + bitmap.width > pageSide) {
        rowTop += rowHeight;
        nextLeft = rowHeight = 0;
    }
    if (pages.empty() || rowTop + bitmap.height > pageSide) {
        pages.push_back(std::make_unique<Texture>(Size{pageSide, pageSide}));
        nextLeft = rowTop = rowHeight = 0;
    }
    pages.back()->paste(bitmap, nextLeft, rowTop);
    const Size size{bitmap.width, bitmap.height};
    const Rect area{Vector2D{nextLeft, rowTop} / pageSide, {size.width / pageSide, size.height / pageSide}};
    nextLeft += bitmap.width;
    rowHeight = std::max(rowHeight, bitmap.height);
    // The box starts at its lower left: a corner at (2, 30) and a height of 40 give (2, -10).
    return {pages.back().get(), area, {corner - size.at({0, 1}), size}};
}

void GlyphAtlas::trim() {
    if (pages.size() > mostPages)
        *this = {};
}

GlyphAtlas& glyphAtlas() {
    return service<GlyphAtlas>();
}

} // namespace quillmora
