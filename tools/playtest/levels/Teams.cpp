/*
 * Picks the heroes for a level by finding its row in a table of level ranges and collecting the
 * matching rows of the role data.
 */
#include "playtest/levels/Teams.h"

#include "game/const/Config.h"
#include "game/data/RoleData.h"

namespace quillmora {
namespace {

// A row holds from `fromLevel` until the next one begins, so the table must stay sorted by it.
struct TeamRow {
    int fromLevel;
    /// Of each colour's first hero: purple, red, green, blue, yellow. 0 for none.
    std::array<int, Config::DATA_PETTYPE_COUNT> heroLevels;
};

/// No stronger than the teams that `campaign` prints.
constexpr TeamRow teams[] = {
    {1001, {0, 0, 0, 0, 0}},      {1002, {0, 1, 0, 0, 0}},      {1004, {0, 2, 0, 2, 0}},
    {1005, {0, 3, 0, 3, 0}},      {1013, {0, 4, 0, 4, 0}},      {1016, {2, 4, 2, 4, 2}},
    {1021, {3, 4, 3, 4, 3}},      {1026, {4, 4, 4, 4, 4}},      {1033, {5, 5, 5, 5, 5}},
    {1041, {6, 6, 6, 6, 6}},      {1048, {7, 7, 7, 7, 7}},      {1056, {8, 8, 8, 8, 8}},
    {1062, {9, 9, 9, 9, 9}},      {1068, {10, 10, 10, 10, 10}}, {1075, {11, 11, 11, 11, 11}},
    {1083, {12, 12, 12, 12, 12}}, {1091, {13, 13, 13, 13, 13}}, {1097, {14, 14, 14, 14, 14}},
};

} // namespace

std::vector<int> teamFor(int levelId) {
    // The last row that starts at or before the level: 1010 gives the row of 1005, so a red and a
    // blue hero of level 3. An id below 1001 has no such row and must not be passed.
    const TeamRow& team = *std::prev(std::ranges::upper_bound(teams, levelId, {}, &TeamRow::fromLevel));
    std::vector<int> ids;
    for (const RoleRow& hero : roleData())
        if (hero.sort == 1 && hero.level == team.heroLevels.at(hero.type - 1))
            ids.push_back(hero.id);
    return ids;
}

} // namespace quillmora
