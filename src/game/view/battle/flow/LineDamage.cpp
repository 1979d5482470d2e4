/*
 * Works out what a line and its blasts would do, colour by colour. The constructor first counts
 * pieces and sums their attacks, then applies the length ratio once the counts are final.
 */
#include "game/view/battle/flow/LineDamage.h"

#include "game/data/SkillData.h"
#include "game/view/battle/BattleEvent.h"
#include "game/view/comm/Role.h"

namespace quillmora {
namespace {

/// The damage of one piece, before the ratio of the line's length.
int attackOf(const WidgetData& piece, const Team& pets) {
    const auto hero = pets.find(piece.eliminate.type);
    // Without a hero a plain piece deals the base attack and a skill piece nothing; with one, a
    // skill piece multiplies the hero's attack.
    if (hero == pets.end())
        return piece.skill ? 0 : Config::BASE_ATTACK;
    const RoleRow& row = hero->second->data;
    return piece.skill ? row.attack * skillData().at(row.skill).attack : row.attack;
}

} // namespace

int ratioWord(int len) {
    return len >= 15 ? 3 : len >= 10 ? 2 : len >= 6 ? 1 : 0;
}

// Five pieces give 1.0, six 1.2, ten 1.5 and fifteen 2.0.
double ratio(int len) {
    return std::array{1.0, 1.2, 1.5, 2.0}.at(ratioWord(len));
}

LineDamage::LineDamage(const LineData& line, const Team& pets, int defType) {
    std::array<int, Config::DATA_PETTYPE_COUNT> sums{};
    const auto count = [&](const WidgetData& piece) -> ColourAttack& {
        const int colour = piece.eliminate.type;
        ++of(colour).allLen;
        // Pieces of the colour that the monster is immune to count in `allLen` alone and add no
        // damage.
        if (colour != defType) {
            ++of(colour).len;
            // Colours start at 1, the sums at index 0.
            sums.at(colour - 1) += attackOf(piece, pets);
        }
        return of(colour);
    };

    for (const ElementData* cell : line.pathArr) {
        if (!cell->widget || !cell->widget->isColour())
            continue;
        // The first coloured piece names the line, even under a cover; covered pieces add to
        // `lineLen` but do no damage.
        if (lineLen++ == 0)
            pathType = cell->widget->eliminate.type;
        if (cell->holdsUncovered()) {
            ++uncoveredLen;
            count(*cell->widget);
        }
    }
    for (const ElementData* cell : line.bomArr)
        ++count(*cell->widget).blastLen;

    isImmune = pathType != 0 && pathType == defType;
    for (const int colour : allColours) {
        ColourAttack& share = of(colour);
        // The ratio follows the colour's own count, blasts included. Six pieces of 10 make 60 *
        // 1.2 = 72, or 12 a hit.
        const double allAttack = sums.at(colour - 1) * ratio(share.len);
        share.oneAttack = share.len > 0 ? allAttack / share.len : 0;
        tallAttack += allAttack;
    }
}

bool LineDamage::hasBlast() const {
    return std::ranges::any_of(attackArr, [](const ColourAttack& share) { return share.blastLen > 0; });
}

int LineDamage::chargeOf(int colour) const {
    return of(colour).blastLen + (colour == pathType ? uncoveredLen : 0);
}

} // namespace quillmora
