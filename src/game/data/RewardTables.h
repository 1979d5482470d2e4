#pragma once

#include "game/data/DataTable.h"
#include "game/data/LevelRange.h"

namespace quillmora {

/// The chests of a range of levels.
struct DropTypeRow {
    int id = 0;
    /// Without `b`.
    LevelRange point;
    /// The prize group.
    int scopeType = 0;
    /// The price of one purchase of keys.
    int diamond = 0;
};

enum class PrizeKind { goods = 1, hero };

/// A prize of the chests.
struct DropRow {
    int id = 0;
    /// The prize group.
    int scopeType = 0;
    PrizeKind rwardType = PrizeKind::goods;
    /// A goods id or a hero's row.
    int type = 0;
    int num = 0;
    int weight = 0;
    /// It is not drawn while the player holds this many; for goods, 0 is no cap.
    int excess = 0;
    /// How often it can be drawn on one page of chests.
    int times = 0;
};

/// The sign-in reward of a day, which is also its id.
struct SignRow {
    int id = 0;
    int day = 0;
    /// A goods id.
    int type = 0;
    int num = 0;
};

/// The reward for a total of stars.
struct StarRow {
    int id = 0;
    int starNum = 0;
    int goodsID = 0;
    int goodsNum = 0;
};

const DataTable<DropTypeRow>& dropTypeData();
const DataTable<DropRow>& dropData();
const DataTable<SignRow>& signData();
const DataTable<StarRow>& starData();

} // namespace quillmora
