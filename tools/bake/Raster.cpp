/*
 * Draws SVG documents through librsvg and Cairo into bitmaps whose alpha is not premultiplied.
 * rasterise() draws a whole picture at its own size. cutOut() opens the drawing twice: first with
 * a unit view to measure how far each part may reach, then with a view that holds all those rooms,
 * from which each part is drawn alone and cropped. Its rooms are counted in pixels from the
 * document's origin and are shifted into the view only for drawing.
 */
#include "bake/Raster.h"

#include <bit>
#include <librsvg/rsvg.h>
#include <memory>

namespace quillmora::bake {
namespace {

constexpr int largestPicture = 4096;
/// The measured outline of a part leaves out its blurs, which may add this share on each side.
constexpr double blurShare = 0.5;
constexpr double widestBlur = 96;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error and frees it once its message is in the exception. A null error gives the
// fixed text.
[[noreturn]] void fail(GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, &g_error_free);
    throw Error("{}", error ? error->message : "cannot be drawn");
}

Svg open(const std::string& document) {
    GError* error = nullptr;
    Svg svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        &g_object_unref);
    if (!svg)
        fail(error);
    return svg;
}

/// Cairo's pixel is a premultiplied ARGB word.
Rgba straightened(Rgba cairoPixel) {
    const auto word = std::bit_cast<std::uint32_t>(cairoPixel);
    const std::uint32_t alpha = word >> 24;
    if (alpha == 0)
        return {0, 0, 0, 0};
    // Divides the alpha out again, rounding to the nearest: with alpha 128 a stored 64 becomes (64
    // * 255 + 64) / 128 = 128.
    const auto channel = [=](int shift) {
        return static_cast<std::uint8_t>(std::min(255U, ((word >> shift & 0xff) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

/// One box of the document as it is drawn at a size: all of it, or only the element at an address.
Bitmap render(const Svg& svg, const char* address, Size size, PixelBox box) {
    Bitmap bitmap(box.width, box.height);
    // Cairo draws straight into the bitmap's memory, so the bitmap must outlive the surface.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, box.width, box.height,
                                            box.width * static_cast<int>(sizeof(Rgba))),
        &cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                   &cairo_destroy);
    cairo_translate(cairo.get(), -box.x, -box.y);
    const RsvgRectangle viewport{0, 0, size.width, size.height};
    if (GError* error = nullptr;
        !rsvg_handle_render_layer(svg.get(), cairo.get(), address, &viewport, &error))
        fail(error);
    // Cairo may hold back drawing until the flush, so the pixels are read only after it.
    cairo_surface_flush(surface.get());
    std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), straightened);
    return bitmap;
}

/// Ample room for the part, in pixels from the origin of a document whose view is the unit square.
PixelBox roomFor(const Svg& svg, const Drawing::Part& part, double density) {
    // With view and viewport both of size 1, the measured ink comes out in document units.
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(svg.get(), ('#' + part.id).c_str(), &viewport, &ink, nullptr,
                                            &error))
        fail(error);
    // A part of 40 by 20 gets a margin of 40 * 0.5 + 4 = 24, and one 300 wide gets 96 + 4 = 100.
    // At density 2 the first, with its ink at x 10, has room from (10 - 24) * 2 = -28 and is given
    // (40 + 48) * 2 = 176 pixels of width.
    const double margin = std::min(std::max(ink.width, ink.height) * blurShare, widestBlur) + 4;
    const auto pixels = [density](double length) { return static_cast<int>(std::floor(length * density)); };
    return {pixels(ink.x - margin), pixels(ink.y - margin), pixels(ink.width + 2 * margin),
            pixels(ink.height + 2 * margin)};
}

PixelBox united(PixelBox a, PixelBox b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - top};
}

} // namespace

Bitmap rasterise(const Drawing& drawing) {
    const Svg svg = open(drawing.document());
    Size size;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &size.width, &size.height) ||
        std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > largestPicture)
        throw Error("a picture needs a width and a height from 1 to {}", largestPicture);
    // A fractional size is rounded up, so a width of 10.5 still gets its last, partly covered
    // column.
    Bitmap bitmap =
        render(svg, nullptr, size,
               {0, 0, static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height))});
    bleed(bitmap);
    return bitmap;
}

std::map<std::string, Cutout> cutOut(const Drawing& drawing, const std::vector<Drawing::Part>& parts,
                                     double density) {
    const Svg measured = open(drawing.document({{0, 0}, {1, 1}}));
    std::vector<PixelBox> rooms;
    // Starting from one pixel keeps the view from being empty when there are no parts.
    PixelBox all{0, 0, 1, 1};
    for (const Drawing::Part& part : parts)
        all = united(all, rooms.emplace_back(roomFor(measured, part, density)));

    // Translucent and filtered groups are cut off at the edge of the view, so it must hold every part.
    const Svg svg = open(
        drawing.document({Vector2D{all.x, all.y} / density, {all.width / density, all.height / density}}));
    std::map<std::string, Cutout> cutouts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const PixelBox room = rooms[i];
        // The view begins at the corner of all rooms: when that is at x -28, a room at 12 is drawn
        // from 40.
        const Bitmap whole = render(svg, ('#' + parts[i].id).c_str(), {all.width, all.height},
                                    {room.x - all.x, room.y - all.y, room.width, room.height});
        const PixelBox ink = inkOf(whole);
        // Ink on the edge of its room may have been cut off there. A part without ink has its box
        // at 0, 0 as well, hence the test of the width.
        if (ink.x + ink.width == whole.width || ink.y + ink.height == whole.height ||
            (ink.width > 0 && std::min(ink.x, ink.y) == 0))
            throw Error("a filter of the part '{}' reaches too far beyond its shapes", parts[i].name);
        // The ink keeps clear of the room's edges, so the added border is transparent. A part
        // without ink becomes 2 by 2 transparent pixels.
        const PixelBox kept{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
        // Pixels go back to units: at density 2, room.x -28 and ink.x 48 give kept.x 47 and a
        // corner at (-28 + 47) / 2 = 9.5.
        Cutout cutout{cut(whole, kept), Vector2D{room.x + kept.x, room.y + kept.y} / density};
        bleed(cutout.bitmap);
        // Of two parts with the same name, the first is kept.
        cutouts.emplace(parts[i].name, std::move(cutout));
    }
    return cutouts;
}

} // namespace quillmora::bake
