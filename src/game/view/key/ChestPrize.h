#pragma once

#include "game/data/RewardTables.h"
#include "game/view/base/BaseScene.h"
#include "game/view/comm/FlyToModel.h"

namespace quillmora {

/// A hero or one of the large goods, which a dialog announces.
bool isAnnounced(const DropRow& prize);
/// Writes the prize to the save. The counters hear of it only from `flyToCounter`.
void grantPrize(const DropRow& prize);
/// Flies the goods to their counter, whose place and scale complete the flight.
void flyToCounter(BaseScene& room, const DropRow& prize, DropFlight flight, Callback onArrive = {});

} // namespace quillmora
