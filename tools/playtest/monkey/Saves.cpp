/*
 * Makes up a starting state at random: a save with levels won, heroes and goods, and a file of
 * build flags. `makeUpSave` ends with `makeUpPurse`, which can also be called alone to replace the
 * goods later. The draws come from the caller's `Dice`, so their order matters for repeating a
 * seed.
 */
#include "playtest/monkey/Saves.h"

#include "game/manager/RoleDataManager.h"
#include "game/manager/SharedManager.h"

#include <filesystem>
#include <fstream>

namespace quillmora {
namespace {

constexpr std::array potionsAndTools{
    Config::TOOL_MAGIC_BALL, Config::TOOL_BRUSH, Config::TOOL_BOMB, 67, 68, 69};

int anyAmount(Dice& dice, int plenty) {
    // Nothing in 30% of cases, else either the full range or a meagre one: with 5000 as plenty, up
    // to 5000 or up to 251.
    return dice.chance(0.3) ? 0 : dice.between(1, dice.chance(0.5) ? plenty : plenty / 20 + 1);
}

void winLevels(int count, Dice& dice) {
    StarRecord stars;
    for (int id = Config::FIRST_POINT; id < Config::FIRST_POINT + count; ++id) {
        const PointRecord record{.star = dice.between(1, 3), .isOpen = true};
        sharedManager().saveData(id, record);
        // Summed as the levels are saved, so that the total and the single records agree.
        stars.count += record.star;
    }
    sharedManager().saveData(Config::Star, stars);
    sharedManager().saveData(Config::POINT, Config::FIRST_POINT + count);
}

} // namespace

void makeUpSave(int levelsWon, Dice& dice) {
    winLevels(levelsWon, dice);
    sharedManager().saveData(Config::Events,
                             {{"city", 7}, {"hero", dice.between(0, 1)}, {"reward", dice.between(0, 1)}});
    // More wins bring more heroes: 10 levels won let a group in on draws below 30, and from 101 on
    // no group is left out. The offset picks one of the group's rows, so their ids must be
    // consecutive.
    for (const GropPhotoRow& group : gropPhotoData())
        if (dice.between(0, 120) < levelsWon + 20)
            roleDataManager().addRole(firstRoleOf(group.id).id + dice.between(0, Config::MAX_PET_LEVEL - 1));
    makeUpPurse(dice);
}

void makeUpPurse(Dice& dice) {
    SharedManager& save = sharedManager();
    save.saveData(Config::DIAMOND, anyAmount(dice, 5000));
    save.saveData(Config::YELLOW, anyAmount(dice, 100'000));
    save.saveData(Config::BLUE, anyAmount(dice, 5000));
    save.saveData(Config::KEY, anyAmount(dice, 20));
    save.saveData(Config::POWER, anyAmount(dice, 40));
    save.saveData(Config::Relive, anyAmount(dice, 3));
    ItemCounts bag;
    for (const int id : potionsAndTools)
        bag[id] = anyAmount(dice, 10);
    save.saveData(Config::Storage, bag, true);
}

void makeUpBuildFlags(const std::string& writablePath, Dice& dice) {
    std::string flags;
    for (const char* flag : {"isIosPrice", "isOpenUmeng", "isFriends", "isSign"})
        flags += fmt::format("{} = {}, ", flag, dice.chance(0.5));
    // The folder comes first, as a file stream does not create it. The path is joined as it stands
    // and must end in a slash.
    std::filesystem::create_directories(writablePath + "src/sdk");
    std::ofstream(writablePath + "src/sdk/DPayCenter.lua") << "return { " << flags << "}\n";
}

} // namespace quillmora
