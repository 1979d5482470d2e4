#pragma once

#include "game/data/GoodsData.h"

namespace quillmora {

/// The monster throws one goods `id` onto the board every `times` turns.
struct MonsterSkill {
    int id = 0;
    int times = 0;
};

struct MonsterRow {
    int id = 0;
    std::string avatar;
    int hp = 0;
    /// The colour that does it no harm; 0 for none.
    int immunity = 0;
    double scale = 1;
    /// The height of its health bar.
    double hpy = 0;
    std::vector<Reward> drop;
    std::vector<MonsterSkill> skill;
};

const DataTable<MonsterRow>& monsterData();

} // namespace quillmora
