#pragma once

#include "game/const/Config.h"
#include "game/view/battle/flow/Battlefield.h"

namespace quillmora {

struct LineData;

inline constexpr std::array<int, Config::DATA_PETTYPE_COUNT> allColours{1, 2, 3, 4, 5};

/// What a long line adds: 0 for nothing, and 1 to 3 for the ratios 1.2, 1.5 and 2.
int ratioWord(int len);
double ratio(int len);

/// The share of one colour in a line and its blasts.
struct ColourAttack {
    /// Its uncovered pieces.
    int allLen = 0;
    /// Those among them that are blasted.
    int blastLen = 0;
    /// Those that do harm and have yet to land.
    int len = 0;
    /// The damage of each landing.
    double oneAttack = 0;
};

/// What a line, or a tool's cells, would do as it stands.
struct LineDamage {
    LineDamage() = default;
    LineDamage(const LineData& line, const Team& pets, int defType);

    ColourAttack& of(int colour) { return attackArr.at(colour - 1); }
    const ColourAttack& of(int colour) const { return attackArr.at(colour - 1); }
    bool hasBlast() const;
    /// What it would add to the gauge of a colour.
    int chargeOf(int colour) const;

    /// The colour of the line's first colour piece; 0 when it has none.
    int pathType = 0;
    /// The line is of the colour that the monster is immune to.
    bool isImmune = false;
    /// The colour pieces on the line, and the uncovered ones among them.
    int lineLen = 0;
    int uncoveredLen = 0;
    double tallAttack = 0;
    std::array<ColourAttack, Config::DATA_PETTYPE_COUNT> attackArr;
};

} // namespace quillmora
