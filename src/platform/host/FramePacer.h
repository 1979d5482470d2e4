#pragma once

namespace quillmora {

/// Turns the real time between frames into fixed steps.
class FramePacer {
public:
    /// After a stall the game catches up this many steps at most, and lets the rest of the time go.
    static constexpr int longestCatchUp = 5;

    int stepsFor(double realSeconds);

    /// Seconds of game time to a real second, kept between 0 and 100.
    void setSpeed(double factor);

private:
    double speed = 1;
    double owedSteps = 0;
};

FramePacer& framePacer();

} // namespace quillmora
