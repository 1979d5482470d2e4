#pragma once

#include "platform/render/Canvas.h"
#include "platform/render/PictureDecoder.h"
#include "platform/render/Texture.h"

#include <chrono>

struct SDL_Renderer;
struct SDL_Window;

namespace quillmora {

/// Empties the canvas and fills it with the running scene and the director's fade.
void drawStage(Canvas& canvas, double pixelScale = 1);

/// Puts the running scene on the graphics card.
class Renderer {
public:
    /// Takes over a decoder that may have begun on pictures before the window opened.
    explicit Renderer(const std::shared_ptr<SDL_Window>& window,
                      std::unique_ptr<PictureDecoder> decoder = std::make_unique<PictureDecoder>());
    ~Renderer();
    /// One that needs no display, and only captures.
    static std::unique_ptr<Renderer> offscreen();

    /// Shows a frame in the window, between black bars where its shape is not the stage's.
    void present();
    /// The stage as it would be shown now, at so many pixels to a design unit.
    Bitmap capture(double pixelScale = 1);
    /// The same as a PNG at a whole path; an error when it cannot be written.
    void captureScreen(const std::string& path) { capture().save(path); }

    /// Decodes the texture and sends it to the card, unless it is there.
    void upload(Texture& texture);
    /// The same in the background. A frame that shows the texture waits for it.
    void uploadSoon(Texture& texture);
    /// Sends the card all that the draw list needs and it lacks, and a little of what is due later.
    void prepare(const Canvas& drawList);

    PictureDecoder& getDecoder() { return *decoder; }

    /// Frames a second, draw calls and triangles, in the bottom left corner.
    void showStatistics(bool isShown) { statisticsShown = isShown; }

private:
    using Clock = std::chrono::steady_clock;

    void render(const Rect& viewport);
    void drawStatistics();
    void countFrame();
    void draw(const Canvas::Batch& batch);

    /// Every uploaded texture holds it too, and it holds the window, so they may end in any order.
    std::shared_ptr<SDL_Renderer> backend;
    std::unique_ptr<PictureDecoder> decoder;
    std::vector<std::weak_ptr<CardTexture>> onTheirWay;
    Canvas canvas{{}};
    bool statisticsShown = false;
    Clock::time_point countingSince = Clock::now();
    int countedFrames = 0;
    double frameRate = 0;
};

} // namespace quillmora
