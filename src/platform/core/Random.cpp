/*
 * Draws numbers by advancing a 64-bit state and mixing its bits in next(), through which both
 * between() and real() go. Each draw therefore shifts the ones after it, so a seed repeats a game
 * only if the draws come in the same order.
 */
#include "platform/core/Random.h"

#include "platform/core/Engine.h"
#include "platform/core/Error.h"

namespace quillmora {

Random::Random() : Random(environment().seed) {}

int Random::between(int low, int high) {
    if (high < low)
        throw Error("no number lies from {} to {}", low, high);
    // Widened first, as the count can pass an int: from -2 to 3 it is 6, and remainders 0 to 5
    // land on -2 to 3.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

double Random::real(double low, double high) {
    // The top 53 bits fill a double exactly, so the share stays below 1.
    return mix(low, high, static_cast<double>(next() >> 11) * 0x1p-53);
}

std::uint64_t Random::next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

Random& randomGenerator() {
    return service<Random>();
}

} // namespace quillmora
