#pragma once

#include "playtest/levels/Arena.h"

namespace quillmora {

/// A battle that no designer would make: a small board packed with skill pieces, covers, fences,
/// chimneys and pac-men, with any monsters, any team and plenty of tools.
Bout crowdedBout(std::uint64_t seed);

} // namespace quillmora
