/*
 * Draws random whole numbers and formats seconds for display.
 */
#include "game/util/Functions.h"

#include "platform/core/Engine.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"

namespace quillmora {

int random_range(int min, int max) {
    if (max < min)
        throw Error("no number lies from {} to {}", min, max);
    // Both ends can come up: from 3 to 5, a draw of 1,000 leaves remainder 1 and gives 4.
    return min + randomGenerator().between(1'000, 100'000) % (max - min + 1);
}

void randomseedFromClock() {
    randomGenerator() = Random(static_cast<std::uint64_t>(wallClock()));
}

std::string getTimeString(Timestamp seconds) {
    seconds = std::max<Timestamp>(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

// 3,725 seconds give "01:02:05"; negative ones count as zero.
std::string getTimeStringH(Timestamp seconds) {
    return fmt::format("{:02}:{}", std::max<Timestamp>(seconds, 0) / 3600 % 60, getTimeString(seconds));
}

} // namespace quillmora
