#pragma once

#include "platform/core/Random.h"

#include <iterator>

namespace quillmora {

/// A player's own luck, which leaves the game's draws alone.
class Dice : public Random {
public:
    explicit Dice(std::uint64_t seed) : Random(~seed) {}

    bool chance(double probability) { return real() < probability; }

    template <class List>
    auto anyOf(const List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }
};

} // namespace quillmora
