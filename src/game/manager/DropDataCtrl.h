#pragma once

#include "game/data/RewardTables.h"
#include "game/manager/Inventory.h"

#include <map>
#include <optional>

namespace quillmora {

/// How often each row of `dropData()` has been drawn on a page of chests, by its id.
using DrawCounts = std::map<int, int>;

/// Decides what a chest holds, and what keys cost.
namespace DropDataCtrl {

/// Draws from the prizes of a level by their weights. With nothing to draw it shows a tip and gives null.
const DropRow* getPointDropData(int level, const DrawCounts& timesTable = {});
/// The price in diamonds of one purchase of keys.
int getBuyDianomd(int level);
/// The player holds as much as the row may give.
bool excessDropData(const DropRow& row);
/// The row has been drawn as often as one page allows.
bool timesDropData(int id, int times, const DrawCounts& timesTable);
/// What a prize adds to and is capped by; none for goods that chests do not hold.
std::optional<Total> prizeTotalOf(int goodsId);

} // namespace DropDataCtrl

} // namespace quillmora
