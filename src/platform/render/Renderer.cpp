/*
 * Turns the running scene into a list of batches and plays that list to an SDL renderer, for the
 * window or for a captured bitmap. Each frame first fills the canvas, then sees that the textures
 * it names are on the card, and only then draws. Textures that are wanted but not yet shown wait
 * in a list and are sent in what is left of a small time budget. A texture that fails to reach the
 * card is left out of the drawing, and the frame goes on.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Engine.h"
#include "platform/render/CardTexture.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Label.h"
#include "platform/scene/Director.h"

#include <utility>

namespace quillmora {
namespace {

using Vertices = std::span<const Canvas::Vertex>;

/// In each frame, for textures that no frame has shown yet.
constexpr std::chrono::milliseconds sendingTime{2};

int nearest(double value) {
    return static_cast<int>(std::lround(value));
}

// A view into the canvas's own vertices, so it must be the canvas that the batch came from, and
// the view ends with the next change to it.
Vertices verticesOf(const Canvas::Batch& batch, const Canvas& canvas) {
    return Vertices(canvas.getVertices()).subspan(batch.firstVertex, batch.vertexCount);
}

/// The pixels that the triangles show, and those beside them that filtering reaches.
SDL_Rect areaShown(Vertices vertices, Size texture) {
    // There must be at least one vertex, since minmax has no answer for an empty range. For u from
    // 0.25 to 0.5 on a texture 200 wide, the area runs from 49 to 101.
    const auto [left, right] = std::ranges::minmax(vertices, {}, &Canvas::Vertex::u);
    const auto [top, bottom] = std::ranges::minmax(vertices, {}, &Canvas::Vertex::v);
    const auto edge = [](double share, double side, int margin) {
        return std::clamp(nearest(share * side) + margin, 0, nearest(side));
    };
    const int x = edge(left.u, texture.width, -1);
    const int y = edge(top.v, texture.height, -1);
    return {x, y, edge(right.u, texture.width, 1) - x, edge(bottom.v, texture.height, 1) - y};
}

void drawTriangles(SDL_Renderer* backend, SDL_Texture* texture, Vertices vertices) {
    const Canvas::Vertex& first = vertices.front();
    constexpr int stride = sizeof(Canvas::Vertex);
    // SDL steps through the vertices by the stride and reads pairs from x and u, so y must follow
    // x and v must follow u in the struct. Without indices, each three vertices make a triangle.
    SDL_RenderGeometryRaw(backend, texture, &first.x, stride,
                          reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.u, stride,
                          static_cast<int>(vertices.size()), nullptr, 0, 0);
}

void drawGrey(SDL_Renderer* backend, CardTexture& texture, Size size, Vertices vertices) {
    // prepare() has asked for the same area, worked out from the same vertices, so the patch
    // should be there already.
    const auto& [area, patch] = texture.greyPatch(areaShown(vertices, size));
    // The card refused it when the frame was prepared, and that was logged.
    if (!patch)
        return;
    // The canvas's vertices count in shares of the whole texture, and the copy counts in shares of
    // the patch. On a texture 200 wide with an area from 49 to 101, u 0.25 is pixel 50 and becomes
    // 1/52.
    std::vector moved(vertices.begin(), vertices.end());
    for (Canvas::Vertex& vertex : moved) {
        vertex.u = static_cast<float>((vertex.u * size.width - area.x) / area.w);
        vertex.v = static_cast<float>((vertex.v * size.height - area.y) / area.h);
    }
    drawTriangles(backend, patch.get(), moved);
}

/// Each edge is rounded by itself, so that clips that touch neither overlap nor part.
SDL_Rect scissorOf(const Rect& clip, double pixelScale) {
    // At a pixel scale of 1.5, two clips that meet at 3 both put that edge at 5. The heights are
    // flipped, because the stage counts upwards and SDL downwards.
    const int left = nearest(clip.left() * pixelScale);
    const int top = nearest((stageSize().height - clip.top()) * pixelScale);
    return {left, top, nearest(clip.right() * pixelScale) - left,
            nearest((stageSize().height - clip.bottom()) * pixelScale) - top};
}

} // namespace

void drawStage(Canvas& canvas, double pixelScale) {
    canvas.reset(stageSize(), pixelScale);
    // The canvas must be reset first: its old batches may point at the pages that this drops.
    // Nothing of the new frame has asked for a letter yet.
    glyphAtlas().trim();
    if (Node* scene = director().runningScene())
        scene->visit(canvas, {});
    // Drawn last, so that the darkness lies over the whole scene. Black needs no multiplying by
    // its alpha.
    canvas.fill({}, {{}, stageSize()}, {0, 0, 0, Rgba::channel(255 * director().darkness())});
}

Renderer::Renderer(const std::shared_ptr<SDL_Window>& window, std::unique_ptr<PictureDecoder> decoder)
    : decoder(std::move(decoder)) {
    // SDL reads this hint while it creates the renderer, so it has to be set before.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    backend = ownOrFail(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
        [window](SDL_Renderer* ended) { SDL_DestroyRenderer(ended); }, "draw with OpenGL");
    // This blend mode is for triangles without a texture; textures carry their own.
    if (SDL_SetRenderDrawBlendMode(backend.get(), premultipliedBlend()) != 0)
        throw Error("the graphics driver cannot blend: {}", SDL_GetError());
}

Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::offscreen() {
    // The hints must be set before the video starts, as the driver is chosen then. The override
    // priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return std::make_unique<Renderer>(openWindow(startVideo(), 16, 16, SDL_WINDOW_HIDDEN));
}

void Renderer::present() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(backend.get(), &width, &height);
    // The size is asked for in each frame, so a resized window is followed at once.
    render(fitInto({{}, {width, height}}, stageSize()));
    SDL_RenderPresent(backend.get());
    countFrame();
}

Bitmap Renderer::capture(double pixelScale) {
    const Size pixels{stageSize().width * pixelScale, stageSize().height * pixelScale};
    return drawAside(backend, nearest(pixels.width), nearest(pixels.height), [&] { render({{}, pixels}); });
}

void Renderer::upload(Texture& texture) {
    uploadSoon(texture);
    // The texture has to be on the card before the patches can be pasted over it. The exchange
    // empties the list, so no patch is sent twice.
    texture.onCard->send();
    for (Texture::Patch& patch : std::exchange(texture.unsent, {}))
        texture.onCard->paste(std::move(patch.bitmap), patch.left, patch.top);
}

void Renderer::uploadSoon(Texture& texture) {
    if (texture.onCard)
        return;
    // A texture without a path has no file to decode and starts from its size alone.
    texture.onCard = texture.path.empty()
                         ? std::make_shared<CardTexture>(backend, texture.size)
                         : std::make_shared<CardTexture>(backend, decoder->decode(texture.path));
    onTheirWay.push_back(texture.onCard);
}

void Renderer::prepare(const Canvas& drawList) {
    // The clock starts before this frame's own textures are sent, so a frame that has many of them
    // leaves less time, or none, for those that can wait.
    const Clock::time_point began = Clock::now();
    for (const Canvas::Batch& batch : drawList.getBatches()) {
        if (!batch.texture)
            continue;
        guarded([&] { upload(*batch.texture); });
        // A texture that the card refused has no copy there, and is drawn as nothing; so is a grey patch.
        // Each is tried once, so drawing asks the card for nothing new.
        if (CardTexture* onCard = batch.texture->onCard.get(); batch.grey && onCard && onCard->get())
            guarded([&] { onCard->greyPatch(areaShown(verticesOf(batch, drawList), batch.texture->size)); });
    }
    // The list does not keep textures alive: one that has been dropped meanwhile is simply struck
    // off. The time is checked before each sending, so the last one may run over.
    std::erase_if(onTheirWay, [began](const std::weak_ptr<CardTexture>& wanted) {
        const auto texture = wanted.lock();
        if (texture && texture->isDecoded() && Clock::now() - began < sendingTime)
            guarded([&] { texture->send(); });
        return !texture || texture->isSent();
    });
    // This is called in each frame with an empty list, but the decoder acts only on the first call
    // after forgetAhead().
    if (onTheirWay.empty())
        decoder->allSent();
}

void Renderer::render(const Rect& viewport) {
    // One scale serves both directions, so the viewport must have the proportions of the stage.
    const double pixelScale = viewport.size.height / stageSize().height;
    drawStage(canvas, pixelScale);
    if (statisticsShown)
        drawStatistics();
    // This needs the finished list, statistics included, since draw() skips a texture that is not
    // on the card.
    prepare(canvas);

    // bottom() is the smaller y, which is the upper edge in SDL's pixels.
    const SDL_Rect shown{nearest(viewport.left()), nearest(viewport.bottom()), nearest(viewport.size.width),
                         nearest(viewport.size.height)};
    SDL_RenderSetViewport(backend.get(), &shown);
    SDL_SetRenderDrawColor(backend.get(), 0, 0, 0, 255);
    // Clearing ignores the viewport, so the bars beside the stage turn black too.
    SDL_RenderClear(backend.get());
    for (const Canvas::Batch& batch : canvas.getBatches()) {
        const SDL_Rect scissor = scissorOf(batch.clip, pixelScale);
        if (SDL_RectEmpty(&scissor))
            continue;
        SDL_RenderSetClipRect(backend.get(), &scissor);
        draw(batch);
    }
    // The clip would otherwise stay set on the SDL renderer for whatever is drawn next.
    SDL_RenderSetClipRect(backend.get(), nullptr);
}

void Renderer::draw(const Canvas::Batch& batch) {
    if (!batch.texture)
        return drawTriangles(backend.get(), nullptr, verticesOf(batch, canvas));
    CardTexture* onCard = batch.texture->onCard.get();
    if (!onCard || !onCard->get())
        return;
    if (batch.grey)
        drawGrey(backend.get(), *onCard, batch.texture->size, verticesOf(batch, canvas));
    else
        drawTriangles(backend.get(), onCard->get(), verticesOf(batch, canvas));
}

void Renderer::drawStatistics() {
    // The figures are read before the label is drawn, so they leave out its own triangles. The
    // label may go at the end, because the batches point at the atlas's pages and not at it.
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
    // An average over at least half a second, which keeps the figure steady enough to read: 30
    // frames in 0.5 seconds give 60.
    frameRate = countedFrames / counted.count();
    countedFrames = 0;
    countingSince = Clock::now();
}

} // namespace quillmora
