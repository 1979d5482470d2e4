#pragma once

#include "game/data/DataTable.h"

#include <string>

namespace quillmora {

/// One hero at one level.
struct RoleRow {
    int id = 0;
    std::string name;
    /// The colour that it fights with.
    int type = 0;
    /// Its slot, 1 to 3, among the heroes of its type.
    int sort = 0;
    /// Its row of `gropPhotoData()`, the same at every level.
    int grop = 0;
    int level = 0;
    /// Damage for each piece of its colour.
    int attack = 0;
    int skill = 0;
    /// What the next level costs: both kinds of runes, or the diamonds instead.
    int yellow = 0;
    int blue = 0;
    int diamond = 0;
    /// The row of the next level; 0 at the last.
    int upgradeID = 0;
    /// Its price in diamonds.
    int buyPet = 0;
    std::string photo;
    std::string avatar;
    std::string wepon;
    double scale = 1;
    /// Names in `Sound`.
    std::string attackSound;
    std::string skillSound;
    std::string voice;
    std::string skilldetail;
    /// A line of its story.
    std::string detail;
};

/// One hero as the heroes screen lays it out.
struct GropPhotoRow {
    int id = 0;
    int type = 0;
    int pos = 0;
    std::string initPhoto;
    /// The icons of its five weapons, reached at the levels 0, 5, 10, 15 and 20.
    std::vector<std::string> grops;
};

const DataTable<RoleRow>& roleData();
const DataTable<GropPhotoRow>& gropPhotoData();

/// The level-1 row of a hero, by its `grop`.
const RoleRow& firstRoleOf(int grop);

} // namespace quillmora
