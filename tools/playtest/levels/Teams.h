#pragma once

#include <vector>

namespace quillmora {

/// The rows of the heroes that a player who takes no packs fields on a level, or weaker ones.
std::vector<int> teamFor(int levelId);

} // namespace quillmora
