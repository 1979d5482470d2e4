#include "playtest/levels/Teams.h"

#include "game/const/Config.h"
#include "game/data/RoleData.h"

namespace quillmora {
namespace {

struct TeamRow {
    int fromLevel;
    /// Of each colour's first hero: purple, red, green, blue, yellow. 0 for none.
    std::array<int, Config::DATA_PETTYPE_COUNT> heroLevels;
};

/// No stronger than the teams that `campaign` prints.
constexpr TeamRow teams[] = {
    {1001, {0, 0, 0, 0, 0}}, {1002, {0, 1, 0, 0, 0}}, {1008, {0, 2, 0, 0, 0}}, {1015, {0, 3, 1, 0, 0}},
    {1025, {1, 3, 2, 1, 0}}, {1040, {3, 4, 3, 3, 2}}, {1060, {4, 5, 4, 4, 4}}, {1080, {5, 6, 5, 5, 5}},
};

} // namespace

std::vector<int> teamFor(int levelId) {
    const TeamRow& team = *std::prev(std::ranges::upper_bound(teams, levelId, {}, &TeamRow::fromLevel));
    std::vector<int> ids;
    for (const RoleRow& hero : roleData())
        if (hero.sort == 1 && hero.level == team.heroLevels.at(hero.type - 1))
            ids.push_back(hero.id);
    return ids;
}

} // namespace quillmora
