#pragma once

#include "game/view/comm/FlyToModel.h"

namespace quillmora {

/// Shows the price of a battle being paid: a bolt flies from the stamina bar to the icon, which rests
/// at scale 0.5 and throbs once. Nothing is spent, and `onPaid` is not called if the icon goes first.
void flyStaminaTo(Node& icon, DropFlight flight, double settleSeconds, Callback onPaid);

} // namespace quillmora
