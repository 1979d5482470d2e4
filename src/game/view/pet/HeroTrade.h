#pragma once

#include "game/data/RoleData.h"

namespace quillmora {

/// `takeDiamondsOrOpenShop`, with the purchase or the visit to the shop reported to the analytics under
/// the item's name.
[[nodiscard]] bool payDiamonds(int price, const std::string& item);

/// Moves an owned hero to its next level, which has been paid for, and tells the player what it gains.
const RoleRow& levelUp(const RoleRow& hero);

} // namespace quillmora
