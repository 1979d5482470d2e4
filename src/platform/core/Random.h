#pragma once

#include <cstdint>

namespace quillmora {

/// A small generator (SplitMix64) that gives the same numbers for a seed on every machine.
class Random {
public:
    /// Seeded by the running engine's environment.
    Random();
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// From `low` to `high`, both included.
    int between(int low, int high);
    /// From `low` up to `high`.
    double real(double low = 0, double high = 1);

private:
    std::uint64_t next();

    std::uint64_t state;
};

/// The one generator that serves every draw of the game.
Random& randomGenerator();

} // namespace quillmora
