#pragma once

#include "game/data/Goal.h"
#include "platform/scene/Node.h"

namespace quillmora {

inline constexpr int goalSlots = 3;

/// Fills a row of slots, each an icon "Sprite_n" and a count "Text_n", in the order of the goals. Those
/// left over are hidden.
void showGoalSlots(Node& board, const Goals& goals);

} // namespace quillmora
