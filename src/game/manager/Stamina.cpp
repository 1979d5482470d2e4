/*
 * Derives what is shown of stamina from the amount, limit and start time in the save, and changes
 * none of them.
 */
#include "game/manager/Stamina.h"

#include "game/const/Config.h"
#include "game/manager/SharedManager.h"
#include "platform/core/Engine.h"

namespace quillmora::stamina {
namespace {

constexpr Timestamp stepLength = Timestamp{Config::POWER_CD_TIME} * 60;
constexpr int gainPerStep = 2;

// A start of 0 means that no regeneration is running, which leaves no gain and a full step to
// wait.
Timestamp elapsed() {
    const Timestamp start = sharedManager().readData(Config::POWERTIME);
    return start == 0 ? 0 : wallClock() - start;
}

} // namespace

int held() {
    return sharedManager().readData(Config::POWER);
}

int limit() {
    return sharedManager().readData(Config::LIMITPOWER);
}

bool isFull() {
    return held() >= limit();
}

double percent() {
    // The lower bound of 1 keeps a zero limit from dividing by zero.
    return 100.0 * held() / std::max(limit(), 1);
}

std::string text() {
    return fmt::format("{}/{}", held(), limit());
}

int pendingGain() {
    // Negative steps, after the clock was set back, count as none.
    return static_cast<int>(std::clamp<Timestamp>(elapsed() / stepLength, 0, limit())) * gainPerStep;
}

Timestamp secondsLeft() {
    return std::max<Timestamp>(stepLength - elapsed(), 0);
}

} // namespace quillmora::stamina
