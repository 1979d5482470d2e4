/*
 * Loads the heroes and their groups, both from the package alone. A hero takes up several rows,
 * one for a level, which share a `grop`; reading a row checks that group against the group table
 * and the skill against the skill table, so those two are loaded while the heroes are being read.
 */
#include "game/data/RoleData.h"

#include "game/const/Config.h"
#include "game/data/SkillData.h"
#include "game/data/TableReading.h"

namespace quillmora {

namespace {

RoleRow readRole(const DataValue& row) {
    // Costs may be 0, but the attack must be at least 1. `upgradeID` is read as a plain number,
    // without a lookup, because the hero table that it would be looked up in is still being built.
    return {.name = row["name"].text(),
            .type = readBetween(row["type"], 1, Config::DATA_PETTYPE_COUNT),
            .sort = row["sort"].integer(),
            .grop = readId(row["grop"], gropPhotoData()),
            .level = readBetween(row["level"], 1, Config::MAX_PET_LEVEL),
            .attack = readAtLeast(row["attack"], 1),
            .skill = readId(row["skill"], skillData()),
            .yellow = readAtLeast(row["yellow"], 0),
            .blue = readAtLeast(row["blue"], 0),
            .diamond = readAtLeast(row["diamond"], 0),
            .upgradeID = row["upgradeID"].integer(),
            .buyPet = readAtLeast(row["buyPet"], 0),
            .photo = row["photo"].text(),
            .avatar = row["avatar"].text(),
            .wepon = row["wepon"].text(),
            .scale = row["scale"].number(),
            .attackSound = row["attackSound"].text(),
            .skillSound = row["skillSound"].text(),
            .voice = row["voice"].text(),
            .skilldetail = row["skilldetail"].text(),
            .detail = row["detail"].text()};
}

GropPhotoRow readGropPhoto(const DataValue& row) {
    return {.type = readBetween(row["type"], 1, Config::DATA_PETTYPE_COUNT),
            .pos = row["pos"].integer(),
            .initPhoto = row["initPhoto"].text(),
            .grops = row["grops"].texts()};
}

} // namespace

const DataTable<RoleRow>& roleData() {
    return packageTable("game.data.RoleData", readRole);
}

const DataTable<GropPhotoRow>& gropPhotoData() {
    return packageTable("game.data.GropPhotoData", readGropPhoto);
}

// Searches the rows in the order of their ids, so the lowest id wins if a group has more than one
// row of level 1. It returns a reference into the table rather than a copy, and throws instead of
// returning null, so callers need no test.
const RoleRow& firstRoleOf(int grop) {
    for (const RoleRow& role : roleData())
        if (role.grop == grop && role.level == 1)
            return role;
    throw Error("the hero group {} has no first level", grop);
}

} // namespace quillmora
