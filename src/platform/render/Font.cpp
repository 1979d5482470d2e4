/*
 * Measures letters and turns them into white bitmaps whose alpha is the letter's coverage. Both go
 * through faceFor, which opens the main face or the fallback on first need, and then through
 * atSize. A face has one size at a time, so it must be set before each use. Widths are measured
 * once and kept as shares of the font size.
 */
#include "platform/render/Font.h"

#include "platform/core/Engine.h"
#include "platform/render/Sdl.h"
#include "platform/storage/Files.h"

#include <SDL_ttf.h>

#include <utility>

namespace quillmora {
namespace {

/// Letters are measured this large, so that whole pixels are fine enough for every size.
constexpr int measuringSize = 1000;
/// As a share of the font size.
constexpr double fallbackSwelling = 0.015;

} // namespace

struct Font::Face {
    std::shared_ptr<TTF_Font> file;
    int quarterPixels = 0;

    static std::shared_ptr<Face> open(const std::string& path) {
        if (TTF_Init() != 0)
            throw Error("cannot draw text: {}", SDL_GetError());
        // Runs TTF_Quit when its last holder goes, even though it holds null. The font's deleter
        // keeps a copy, so the font is closed before the library shuts down, and a font that does
        // not open still balances TTF_Init.
        const std::shared_ptr<void> library(nullptr, [](void*) { TTF_Quit(); });
        const auto file = ownOrFail(
            TTF_OpenFont(path.c_str(), measuringSize), [library](TTF_Font* ended) { TTF_CloseFont(ended); },
            "open the font " + path);
        TTF_SetFontHinting(file.get(), TTF_HINTING_NONE);
        return std::make_shared<Face>(Face{file});
    }

    TTF_Font* atSize(double pixels) {
        // A point is a quarter of a pixel at 18 dots to the inch.
        const int wanted = std::max(4, static_cast<int>(std::lround(pixels * 4)));
        // Sizes are rounded to quarter pixels: 12.3 becomes 49 quarters, or 12.25 pixels. An
        // unchanged size is not set again.
        if (std::exchange(quarterPixels, wanted) != wanted)
            TTF_SetFontSizeDPI(file.get(), wanted, 18, 18);
        return file.get();
    }
};

Font::Face& Font::faceFor(char32_t code) {
    if (!primary)
        primary = files().load("font/font.TTF", Face::open);
    if (TTF_GlyphIsProvided32(primary->file.get(), code))
        return *primary;
    // The fallback is returned without asking whether it has the letter.
    if (!fallback)
        fallback = files().load("font/fallback.ttc", Face::open);
    return *fallback;
}

double Font::advance(char32_t code) {
    if (const auto found = advances.find(code); found != advances.end())
        return found->second;
    // Stays 0, and is remembered so, if the letter has no metrics. A width of 523 at the measuring
    // size is kept as 0.523, which makes 10.46 at size 20.
    int pixels = 0;
    TTF_GlyphMetrics32(faceFor(code).atSize(measuringSize), code, nullptr, nullptr, nullptr, nullptr,
                       &pixels);
    return advances[code] = static_cast<double>(pixels) / measuringSize;
}

Font::Raster Font::rasterise(char32_t code, double pixelSize) {
    TTF_Font* face = faceFor(code).atSize(pixelSize);
    int inkLeft = 0;
    int inkTop = 0;
    TTF_GlyphMetrics32(face, code, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
    // Null for a letter without a width.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderGlyph32_Shaded(face, code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface)
        return {};
    // White on black makes each byte of the shaded surface the coverage itself. Rows may be
    // padded, hence the pitch and not the width.
    const auto coverage = [&surface](int x, int y) {
        return static_cast<const std::uint8_t*>(surface->pixels)[y * surface->pitch + x];
    };

    // Starts empty, and a union with an empty rectangle is the other one. A letter without ink
    // ends with a bitmap of no size.
    SDL_Rect ink{};
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (const SDL_Rect pixel{x, y, 1, 1}; coverage(x, y) > 0)
                SDL_UnionRect(&ink, &pixel, &ink);

    // SDL moves the pen inwards for ink that stands left of it or above the line.
    Raster raster{{ink.w, ink.h},
                  {ink.x + std::min(0, inkLeft), std::max(TTF_FontAscent(face), inkTop) - ink.y}};
    for (int y = 0; y < ink.h; ++y)
        for (int x = 0; x < ink.w; ++x)
            raster.bitmap.at(x, y) = {255, 255, 255, coverage(ink.x + x, ink.y + y)};
    // Letters from the fallback are to be thickened by a share of their size: 0.6 pixels at 40.
    if (&faceFor(code) != primary.get())
        raster.missingWeight = pixelSize * fallbackSwelling;
    return raster;
}

Font& font() {
    return service<Font>();
}

} // namespace quillmora
