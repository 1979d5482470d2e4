#pragma once

#include "platform/render/Canvas.h"
#include "support/GameHarness.h"

namespace quillmora {

/// The game as a player has it late on: drawn, with real sound, all levels open and five heroes.
/// It times each frame by the processor time of its own thread, which other programs do not disturb.
class BenchGame final : public GameHarness {
public:
    struct Frame {
        /// The touch, the step and the draw list, in milliseconds.
        double work = 0;
        /// The same and what the graphics card had to be sent.
        double withUploads = 0;
        /// All that by the clock on the wall, and so with any waiting.
        double elapsed = 0;
        int drawCalls = 0;
    };

    BenchGame();
    ~BenchGame() override;

    void step(int count = 1) override;
    void touch(TouchPhase phase, Vector2D point) override;

    /// Runs something that is no frame, and the frame after it, as one.
    Frame timeWithFrame(const Callback& work);
    /// Those since the last call. An error when the game has logged one.
    std::vector<Frame> takeFrames();

    /// Each frame lasts its sixtieth of a second, which gives background work its usual time.
    bool isPaced = false;

private:
    std::unique_ptr<AudioOutput> mixer;
    Canvas canvas{{}};
    std::vector<Frame> frames;
};

} // namespace quillmora
