#pragma once

#include "game/data/DataTable.h"

namespace quillmora {

enum class SkillType { area = 1, conversion, horizontalLine, verticalLine, rainbowBall, magicBall, brush };

struct SkillRow {
    int id = 0;
    /// The goods that carries the skill on the board.
    int wigetID = 0;
    SkillType type = SkillType::area;
    /// The square of its reach, in cells.
    int power = 0;
    /// How many pieces of the hero's colour charge it.
    int condition = 0;
    /// In a line, the piece deals the hero's attack this many times.
    int attack = 0;
};

const DataTable<SkillRow>& skillData();

} // namespace quillmora
