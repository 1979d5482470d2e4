/*
 * Owns one engine at a time and supplies its surroundings: clock, folder, sound, host, ports and
 * log. Running, touching and typing all come down to `step()`, which moves the frame count on
 * which the wall clock rests. A restart replaces the engine and the audio recording, while the
 * folder, frame count, skipped time, logs, host record and routes carry over.
 */
#include "support/Harness.h"

#include "platform/host/Desktop.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/TouchDispatcher.h"
#include "platform/ui/EditBox.h"

#include <utility>

namespace quillmora {
namespace {

// Rounds, so that a quotient a hair below a whole number does not lose a frame. `framesIn(1)` is
// thus the number of frames in a second.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / stepSeconds));
}

} // namespace

Harness::Harness(HarnessOptions options) : options(std::move(options)) {
    buildEngine();
}

Harness::~Harness() = default;

void Harness::buildEngine() {
    // The wall clock counts whole seconds, since the division is between integers: at 60 frames a
    // second, 150 frames would add 2. The renderer is null until `render()` has been called once.
    engine.emplace(Environment{
        .wallClock = [this] { return options.startTime + skipped + frameCount / framesIn(1); },
        .seed = options.seed,
        .device = {.platform = options.platform, .writablePath = directory.path()},
        .packagePath = packageBesideProgram(),
        .stage = {options.width, 1136},
        .renderer = renderer.get(),
        .audio = &recordingAudio,
        .host = &recordingHost,
        .routePort = [this](int port) { return routes[port]; },
        .log =
            [this](Severity severity, std::string_view line) {
                lines.emplace_back(line);
                if (severity == Severity::error)
                    errors.emplace_back(line);
            },
    });
}

void Harness::restartEngine() {
    // The parameter is taken by value, so `options` is copied before it is assigned to again.
    restartEngine(options);
}

void Harness::restartEngine(HarnessOptions newOptions) {
    restartEngineAfter([&] { options = std::move(newOptions); });
}

void Harness::restartEngineAfter(const Callback& inBetween) {
    // The engine holds a pointer to the recording, so it must end before the recording is cleared.
    engine.reset();
    recordingAudio = {};
    inBetween();
    buildEngine();
}

Node& Harness::runScene(std::unique_ptr<Node> scene) {
    Node& running = *scene;
    director().replaceScene(std::move(scene));
    step();
    return running;
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Counted first, so that the wall clock already includes this frame while the engine runs
        // it.
        ++frameCount;
        engine->step();
    }
}

void Harness::run(double seconds) {
    step(framesIn(seconds));
}

bool Harness::runUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each step, so one that holds at once costs no frame. It is
    // called again for the result, and must bear being asked twice in the same frame.
    for (int left = framesIn(seconds); left > 0 && !condition(); --left)
        step();
    return condition();
}

void Harness::touch(TouchPhase phase, Vector2D point) {
    touchDispatcher().handle(phase, point);
    step();
}

void Harness::tap(Vector2D point) {
    touch(TouchPhase::began, point);
    touch(TouchPhase::ended, point);
    run(0.1);
}

void Harness::drag(Vector2D from, Vector2D to, int frames) {
    touch(TouchPhase::began, from);
    // With 10 frames the moves lie at 1/10, 2/10 and so on up to 10/10 of the way, so the last one
    // reaches `to` before the release.
    for (int i = 1; i <= frames; ++i)
        touch(TouchPhase::moved, mix(from, to, static_cast<double>(i) / frames));
    touch(TouchPhase::ended, to);
}

void Harness::type(std::string_view text) {
    while (!text.empty()) {
        // Looked up anew for each piece, as a return may take the keyboard away. "ab\bc\n" becomes
        // an insert of "ab", an erase, an insert of "c" and a submit.
        EditBox* box = focusedEditBox();
        if (!box)
            throw Error("no edit box has the keyboard");
        const std::size_t letters = std::min(text.find_first_of("\b\n"), text.size());
        if (letters > 0)
            box->insert(text.substr(0, letters));
        else if (text[0] == '\b')
            box->eraseLast();
        else
            box->submit();
        text.remove_prefix(std::max<std::size_t>(letters, 1));
    }
    step();
}

Bitmap Harness::render(double pixelScale) {
    if (!renderer)
        renderer = Renderer::offscreen();
    // Hands the renderer to the engine that already runs; engines built later get it in
    // `buildEngine()`.
    environment().renderer = renderer.get();
    return renderer->capture(pixelScale);
}

std::vector<std::string> Harness::takeErrors() {
    return std::exchange(errors, {});
}

} // namespace quillmora
