#pragma once

#include "game/view/comm/FlyToModel.h"

namespace quillmora {

/// False, with the stamina store opened, when the player has less stamina than the battle costs.
[[nodiscard]] bool hasStaminaFor(int cost);

/// Shows the price of a battle being paid: a bolt flies from the stamina bar to the icon, which rests
/// at scale 0.5 and throbs once. Nothing is spent, and `onPaid` is not called if the icon goes first.
void flyStaminaTo(Node& icon, DropFlight flight, double settleSeconds, Callback onPaid);

} // namespace quillmora
