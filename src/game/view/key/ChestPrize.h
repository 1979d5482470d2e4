#pragma once

#include "game/data/RewardTables.h"
#include "game/view/base/BaseScene.h"
#include "game/view/comm/FlyToModel.h"

namespace quillmora {

/// A hero or one of the large goods, which a dialog announces.
bool isAnnounced(const DropRow& prize);
/// Saves the prize, in one flush with the key that paid for it. Its counter hears of it only from
/// `flyPrize`.
void grantPrize(const DropRow& prize);
/// Moves the room's own counters so that their icons stand where the prizes that they count land.
void placeCounters(BaseScene& room);
/// Flies the goods to their counter, if they have one.
void flyPrize(const FlyToModel& flights, const DropRow& prize, DropFlight flight, Callback onCounted = {});

} // namespace quillmora
