/*
 * Checks the list of owned heroes: the order in which they were gained, which one of a type
 * fights, upgrades, training and level gates. The tests add heroes by id and read the list back,
 * in part after an engine restart, so that both the live list and the stored one are covered.
 */
#include "game/manager/RoleDataManager.h"

#include "game/manager/SharedManager.h"
#include "support/Fixture.h"

namespace quillmora {
namespace {

constexpr int red = 2;

class RoleDataManagerTest : public EngineTest {
protected:
    /// The red heroes in order, the fighter with a star; it must be the same after a restart.
    std::string reds() {
        std::string before = listReds();
        // The second list is read after the restart, so a gain, choice or upgrade that was not
        // stored shows up as a difference.
        restartEngine();
        sharedManager().init();
        EXPECT_EQ(listReds(), before);
        return before;
    }

private:
    static std::string listReds() {
        std::string list;
        for (const OwnedRole& role : roleDataManager().getPetsDataBuyType(red))
            list += fmt::format("{}{} ", role.id, role.embattle ? "*" : "");
        return list;
    }
};

TEST_F(RoleDataManagerTest, TheFirstHeroOfATypeFightsUntilAnotherIsChosen) {
    EXPECT_EQ(roleDataManager().getEmbattled(red), nullptr);
    for (const int id : {1081, 1061, 1101})
        EXPECT_TRUE(roleDataManager().addRole(id));
    EXPECT_EQ(reds(), "1081* 1061 1101 ");
    EXPECT_EQ(
        sharedManager().readJson("pet2"),
        R"({"1":{"embattle":true,"id":1081,"type":2},"2":{"id":1061,"type":2},"3":{"id":1101,"type":2}})")
        << "a hero gained after the first has no team flag at all";

    // Choosing another fighter changes the flags but not the order of the list.
    roleDataManager().savePetEmbattle(1081, red, false);
    roleDataManager().savePetEmbattle(1101, red, true);
    EXPECT_EQ(reds(), "1081 1061 1101* ");
    EXPECT_EQ(roleDataManager().getEmbattled(red)->name, "Poppy");
}

TEST_F(RoleDataManagerTest, AnUpgradedHeroKeepsItsPlaceAndIsNotGainedAgain) {
    roleDataManager().addRole(1061);
    roleDataManager().addRole(1081);
    roleDataManager().upgrade(red, 1061, 1062);
    EXPECT_FALSE(roleDataManager().hasCacheRoleDataByID(1061));
    // Looking up 1061 finds nothing once it has become 1062, yet the hero still counts as owned
    // and cannot be gained again.
    EXPECT_FALSE(roleDataManager().addRole(1061));
    EXPECT_THROW(roleDataManager().upgrade(red, 1062, 0), Error);
    // 1061 is no longer held, so it cannot be upgraded twice. The list below shows that neither
    // throw changed anything.
    EXPECT_THROW(roleDataManager().upgrade(red, 1061, 1062), Error);
    EXPECT_EQ(reds(), "1062* 1081 ");
}

TEST_F(RoleDataManagerTest, AHeroCanTrainWithBothKindsOfRunesBelowTheLastLevel) {
    for (const int id : {1001, 1065, 1100})
        roleDataManager().addRole(id);
    const RoleRow& fifth = roleData().at(1065);
    sharedManager().saveData(Config::YELLOW, fifth.yellow);
    // One blue rune short is enough to keep 1065 out of the list.
    sharedManager().saveData(Config::BLUE, fifth.blue - 1);
    EXPECT_EQ(roleDataManager().getPetTrainState().ids, std::vector{1001});

    sharedManager().saveData(Config::BLUE, fifth.blue);
    const PetTrainState state = roleDataManager().getPetTrainState();
    EXPECT_EQ(state.ids, std::vector({1001, 1065}));
    // Types without a trainable hero are present with a count of 0.
    EXPECT_EQ(state.countOfType, (std::map<int, int>{{1, 1}, {2, 1}, {3, 0}, {4, 0}, {5, 0}}));
}

TEST_F(RoleDataManagerTest, AGateCountsTheHeroesOfItsLevel) {
    const auto opens = [](int count, int level) {
        return roleDataManager().getRoleCondition(RoleCondition{count, level});
    };
    EXPECT_TRUE(roleDataManager().getRoleCondition(std::nullopt));
    // A count of 0 does not open the gate while no hero is owned.
    EXPECT_FALSE(opens(0, 1));

    roleDataManager().addRole(1003);
    roleDataManager().addRole(1062);
    EXPECT_TRUE(opens(1, 3));
    EXPECT_TRUE(opens(2, 2));
    // A higher level also meets a lower gate, so 1003 and 1062 make two heroes of level 2 but only
    // one of level 3.
    EXPECT_FALSE(opens(2, 3));
}

} // namespace
} // namespace quillmora
