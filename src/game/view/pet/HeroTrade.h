#pragma once

#include "game/data/RoleData.h"

namespace quillmora {

/// Takes the price without a flush, so that it is stored together with what it buys. A player who is
/// short of it is sent to the shop instead. `item` names the purchase for the analytics.
[[nodiscard]] bool payDiamonds(int price, const std::string& item);

/// Moves an owned hero to its next level, which has been paid for, and tells the player what it gains.
const RoleRow& levelUp(const RoleRow& hero);

} // namespace quillmora
