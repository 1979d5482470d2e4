#include "platform/host/FramePacer.h"

#include "platform/core/Engine.h"

namespace quillmora {

int FramePacer::stepsFor(double realSeconds) {
    // A display near the step rate gets one step in every frame; its jitter would show as a stutter.
    constexpr double tolerance = 0.03;
    const double passed = std::min<double>(realSeconds / stepSeconds, longestCatchUp);
    owedSteps += speed * (std::abs(passed - 1) < tolerance ? 1 : passed);
    const double steps = std::floor(owedSteps + 0.5);
    owedSteps -= steps;
    return static_cast<int>(steps);
}

void FramePacer::setSpeed(double factor) {
    speed = factor > 0 ? std::min(factor, 100.0) : 0;
}

FramePacer& framePacer() {
    return service<FramePacer>();
}

} // namespace quillmora
