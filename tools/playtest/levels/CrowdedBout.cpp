/*
 * Builds a random battle from one seed: a level with altered moves, goal and monsters, a board
 * drawn cell by cell, and a team with at most one hero of a colour. A single `Dice` passes through
 * the helpers in turn. An added or moved draw therefore changes what the later ones yield, and
 * with it the bout that a known seed stands for.
 */
#include "playtest/levels/CrowdedBout.h"

#include "game/data/RoleData.h"
#include "game/view/battle/flow/LineDamage.h"
#include "playtest/battle/Dice.h"
#include "support/Boards.h"

namespace quillmora {
namespace {

// In the signs of `mapOf`, each as often as it is to come up.
constexpr std::string_view pieces = "RRRRRRRRRRRRGGGB???.xxvvhhaaDcmuKCCSMM#";
constexpr std::string_view rightFences = "                  |:!";
constexpr std::string_view bottomFencesAndCovers = "                  -+=***&&";
constexpr int supplies = 5;

BoardRows anyBoard(Dice& dice) {
    BoardRows rows;
    const int columns = dice.between(3, Grid::columns);
    for (int row = dice.between(3, Grid::generationRow - 1); row > 0; --row) {
        std::string cells;
        std::string below;
        for (int column = 0; column < columns; ++column) {
            // A board row becomes two strings with two characters for each column: a piece and the
            // fence to its right, then what lies below and a blank. Three columns thus give
            // strings of six characters.
            cells += {dice.anyOf(pieces), dice.anyOf(rightFences)};
            below += {dice.anyOf(bottomFencesAndCovers), ' '};
        }
        rows.insert(rows.end(), {cells, below});
    }
    return rows;
}

template <class Row, class Test>
const Row& anyRow(const DataTable<Row>& table, Dice& dice, Test test) {
    std::vector<const Row*> rows;
    for (const Row& row : table)
        if (test(row))
            rows.push_back(&row);
    // The test must accept at least one row, as the pick is dereferenced at once.
    return *dice.anyOf(rows);
}

/// Of two, the one that throws more.
int anyMonster(Dice& dice) {
    const auto draw = [&] { return anyRow(monsterData(), dice, [](const MonsterRow&) { return true; }); };
    const MonsterRow first = draw();
    const MonsterRow second = draw();
    return second.skill.size() > first.skill.size() ? second.id : first.id;
}

TollgateRow anyLevel(Dice& dice) {
    // A copy, so the shared table keeps its own moves, goal and monsters.
    TollgateRow level = tollgateData().at(dice.between(Config::OPEN_KEY_POINT, Config::LAST_POINT));
    level.moves = dice.between(3, 15);
    level.target = {{dice.between(1, Config::DATA_PETTYPE_COUNT), dice.between(3, 30)}};
    level.monsterID.clear();
    for (int count = dice.between(0, 3); count > 0; --count)
        level.monsterID.push_back(anyMonster(dice));
    level.targetmonster = static_cast<int>(level.monsterID.size());
    return level;
}

std::vector<int> anyTeam(Dice& dice) {
    std::vector<int> team;
    for (const int colour : allColours)
        if (dice.chance(0.7))
            team.push_back(
                anyRow(roleData(), dice, [colour](const RoleRow& row) { return row.type == colour; }).id);
    return team;
}

} // namespace

Bout crowdedBout(std::uint64_t seed) {
    Dice dice(seed);
    const auto level = std::make_shared<TollgateRow>(anyLevel(dice));
    // Braces evaluate from left to right: the board is drawn after the level and before the team.
    return {.battle = {level->id, level, std::make_shared<LevelMap>(mapOf(anyBoard(dice)))},
            .team = anyTeam(dice),
            .supplies = supplies,
            .seed = seed};
}

} // namespace quillmora
