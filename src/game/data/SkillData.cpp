/*
 * Reads the hero skills from the package table and keeps them, rejecting numbers out of range.
 */
#include "game/data/SkillData.h"

#include "game/data/TableReading.h"

namespace quillmora {

namespace {

SkillRow readSkill(const DataValue& row) {
    // The type is checked before the cast, so a 0 or an 8 fails here.
    return {.wigetID = row["wigetID"].integer(),
            .type = static_cast<SkillType>(readBetween(row["type"], 1, static_cast<int>(SkillType::brush))),
            .power = readAtLeast(row["power"], 1),
            .condition = readAtLeast(row["condition"], 0),
            .attack = readAtLeast(row["attack"], 1)};
}

} // namespace

const DataTable<SkillRow>& skillData() {
    return packageTable("game.data.SkillData", readSkill);
}

} // namespace quillmora
