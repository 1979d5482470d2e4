/*
 * Loads the monsters, with the rewards they drop and the goods they throw, from a table that an
 * update may replace. Besides the checks on each row, the table as a whole has to cover the
 * monsters that the levels name.
 */
#include "game/data/MonsterData.h"

#include "game/const/Config.h"
#include "game/data/TableReading.h"
#include "game/data/TollgateData.h"

namespace quillmora {

namespace {

std::vector<MonsterSkill> readSkills(std::span<const DataValue> list) {
    std::vector<MonsterSkill> skills;
    for (const DataValue& skill : list)
        skills.push_back({readId(skill["id"], goodsData()), readAtLeast(skill["times"], 1)});
    return skills;
}

MonsterRow readMonster(const DataValue& row) {
    return {.avatar = row["avatar"].text(),
            .hp = readAtLeast(row["hp"], 1),
            .immunity = readBetween(row["immunity"], 0, Config::DATA_PETTYPE_COUNT),
            .scale = row["scale"].number(),
            .hpy = row["hpy"].number(),
            .drop = readRewards(row.itemsOf("drop")),
            .skill = readSkills(row.itemsOf("skill"))};
}

// Works on the raw table, whose keys are texts, hence the conversion of each id. The first monster
// that is missing fails the table, and the message names it together with the level that needs it.
void requireEveryLevelsMonsters(const DataValue& table) {
    for (const TollgateRow& level : tollgateData())
        for (const int id : level.monsterID)
            if (!table.find(std::to_string(id)))
                table.fail(fmt::format("lacks the monster {} of level {}", id, level.id));
}

} // namespace

const DataTable<MonsterRow>& monsterData() {
    return updatableTable("game.data.MonsterData", readMonster, requireEveryLevelsMonsters);
}

} // namespace quillmora
