#include "platform/render/Renderer.h"

#include "platform/core/Engine.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Label.h"
#include "platform/render/Sdl.h"
#include "platform/scene/Director.h"

namespace quillmora {
namespace {

int nearest(double value) {
    return static_cast<int>(std::lround(value));
}

SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Premultiplied, so that filtering takes no colour from transparent neighbours.
void sendRows(SDL_Texture* target, const Bitmap& bitmap, int firstRow, int rowEnd, bool grey) {
    std::vector<Rgba> rows(bitmap.pixels.begin() + firstRow * bitmap.width,
                           bitmap.pixels.begin() + rowEnd * bitmap.width);
    for (Rgba& pixel : rows) {
        if (grey)
            pixel = greyed(pixel);
        if (pixel.a != 255)
            pixel = pixel * Rgba{pixel.a, pixel.a, pixel.a};
    }
    const SDL_Rect area{0, firstRow, bitmap.width, rowEnd - firstRow};
    SDL_UpdateTexture(target, &area, rows.data(), bitmap.width * 4);
}

/// Each edge is rounded by itself, so that clips that touch neither overlap nor part.
SDL_Rect scissorOf(const Rect& clip, double pixelScale) {
    const int left = nearest(clip.left() * pixelScale);
    const int top = nearest((stageSize().height - clip.top()) * pixelScale);
    return {left, top, nearest(clip.right() * pixelScale) - left,
            nearest((stageSize().height - clip.bottom()) * pixelScale) - top};
}

} // namespace

void drawStage(Canvas& canvas, double pixelScale) {
    canvas.reset(stageSize(), pixelScale);
    glyphAtlas().trim();
    if (Node* scene = director().runningScene())
        scene->visit(canvas, {});
    canvas.fill({}, {{}, stageSize()}, {0, 0, 0, Rgba::channel(255 * director().darkness())});
}

Renderer::Renderer(std::shared_ptr<SDL_Window> window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    backend = ownOrFail(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
        [window](SDL_Renderer* ended) { SDL_DestroyRenderer(ended); }, "draw with OpenGL");
    if (SDL_SetRenderDrawBlendMode(backend.get(), premultipliedBlend()) != 0)
        throw Error("the graphics driver cannot blend: {}", SDL_GetError());
}

std::unique_ptr<Renderer> Renderer::offscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return std::make_unique<Renderer>(openWindow(startVideo(), 16, 16, SDL_WINDOW_HIDDEN));
}

void Renderer::present() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(backend.get(), &width, &height);
    render(fitInto({{}, {width, height}}, stageSize()));
    SDL_RenderPresent(backend.get());
    countFrame();
}

Bitmap Renderer::capture(double pixelScale) {
    const Size pixels{stageSize().width * pixelScale, stageSize().height * pixelScale};
    Bitmap picture(nearest(pixels.width), nearest(pixels.height));
    const auto target = makeTexture(picture.width, picture.height, SDL_TEXTUREACCESS_TARGET);
    SDL_SetRenderTarget(backend.get(), target.get());
    render({{}, pixels});
    const int status = SDL_RenderReadPixels(backend.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                            picture.pixels.data(), picture.width * 4);
    SDL_SetRenderTarget(backend.get(), nullptr);
    if (status != 0)
        throw Error("cannot capture the screen: {}", SDL_GetError());
    return picture;
}

void Renderer::render(const Rect& viewport) {
    const double pixelScale = viewport.size.height / stageSize().height;
    drawStage(canvas, pixelScale);
    if (statisticsShown)
        drawStatistics();

    const SDL_Rect shown{nearest(viewport.left()), nearest(viewport.bottom()), nearest(viewport.size.width),
                         nearest(viewport.size.height)};
    SDL_RenderSetViewport(backend.get(), &shown);
    SDL_SetRenderDrawColor(backend.get(), 0, 0, 0, 255);
    SDL_RenderClear(backend.get());
    for (const Canvas::Batch& batch : canvas.getBatches()) {
        const SDL_Rect scissor = scissorOf(batch.clip, pixelScale);
        if (SDL_RectEmpty(&scissor))
            continue;
        SDL_RenderSetClipRect(backend.get(), &scissor);
        const Canvas::Vertex& first = canvas.getVertices()[batch.firstVertex];
        constexpr int stride = sizeof(Canvas::Vertex);
        SDL_RenderGeometryRaw(backend.get(), batch.texture ? uploaded(*batch.texture, batch.grey) : nullptr,
                              &first.x, stride, reinterpret_cast<const SDL_Color*>(&first.color), stride,
                              &first.u, stride, batch.vertexCount, nullptr, 0, 0);
    }
    SDL_RenderSetClipRect(backend.get(), nullptr);
}

void Renderer::drawStatistics() {
    Label figures(fmt::format("{:.0f} frames a second\n{} draw calls\n{} triangles", frameRate,
                              canvas.drawCalls(), canvas.getVertices().size() / 3),
                  Label::legibleFontSize);
    figures.setAlignment(Align::left).enableOutline({0, 0, 0}).stageLeftBottom({8, 8});
    figures.visit(canvas, {});
}

void Renderer::countFrame() {
    ++countedFrames;
    const std::chrono::duration<double> counted = Clock::now() - countingSince;
    if (counted.count() < 0.5)
        return;
    frameRate = countedFrames / counted.count();
    countedFrames = 0;
    countingSince = Clock::now();
}

SDL_Texture* Renderer::uploaded(Texture& texture, bool grey) {
    std::shared_ptr<void>& copy = grey ? texture.uploadedGrey : texture.uploaded;
    if (!copy) {
        const Bitmap decoded = texture.path.empty() ? Bitmap() : Bitmap::load(texture.path);
        const Bitmap& source = texture.path.empty() ? texture.bitmap : decoded;
        const auto made = makeTexture(source.width, source.height, SDL_TEXTUREACCESS_STATIC);
        sendRows(made.get(), source, 0, source.height, grey);
        copy = made;
    }
    auto* onCard = static_cast<SDL_Texture*>(copy.get());
    if (!grey && texture.firstStaleRow < texture.staleRowEnd) {
        sendRows(onCard, texture.bitmap, texture.firstStaleRow, texture.staleRowEnd, false);
        texture.firstStaleRow = texture.staleRowEnd = 0;
    }
    return onCard;
}

std::shared_ptr<SDL_Texture> Renderer::makeTexture(int width, int height, int access) const {
    auto texture = ownOrFail(
        SDL_CreateTexture(backend.get(), SDL_PIXELFORMAT_RGBA32, access, width, height),
        [owner = backend](SDL_Texture* ended) { SDL_DestroyTexture(ended); }, "make a texture");
    SDL_SetTextureBlendMode(texture.get(), premultipliedBlend());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

} // namespace quillmora
