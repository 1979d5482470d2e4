/*
 * Checks how a level number leads to a group of drop rows and a price, how one row is drawn from
 * that group by weight, and when a holding takes a row out of the draw. The tests set holdings
 * through `save` and `roleDataManager`, then ask about single rows or draw from the table.
 */
#include "game/manager/DropDataCtrl.h"
#include "game/manager/RoleDataManager.h"
#include "platform/core/Engine.h"
#include "support/GameTest.h"

namespace quillmora {
namespace {

using DropDataCtrlTest = GameTest;
using namespace DropDataCtrl;

// The groups do not follow the level number: 1015 has group 7, while 1006 and 1016 share group 2.
TEST_F(DropDataCtrlTest, ALevelsRangeGivesItsGroupAndItsPrice) {
    for (const auto& [level, group] : std::map<int, int>{
             {1001, 6}, {1002, 6}, {1003, 1}, {1005, 1}, {1006, 2}, {1015, 7}, {1016, 2}, {1100, 5}}) {
        EXPECT_EQ(getPointDropData(level)->scopeType, group) << level;
        EXPECT_EQ(getBuyDianomd(level), 100) << level;
    }
    EXPECT_EQ(getBuyDianomd(1101), 25);
    // With nothing to draw, the result is null and one tip is raised.
    EXPECT_EQ(getPointDropData(1000), nullptr);
    EXPECT_EQ(tips(), std::vector<std::string>{"List is Empty"});
}

TEST_F(DropDataCtrlTest, ALevelThatNoRangeHoldsRollsFromGroupZero) {
    const DropRow outside{
        .id = 1, .scopeType = 0, .type = Config::YELLOW_ID1, .num = 5, .weight = 1, .times = 9};
    const DropRow inside{
        .id = 2, .scopeType = 6, .type = Config::BULE_ID1, .num = 5, .weight = 1, .times = 9};
    // Each group holds one row here, so the prize's id tells which group was rolled.
    service<std::optional<DataTable<DropRow>>>().emplace("game.data.DropData", std::vector{outside, inside});
    for (const auto& [level, drawn] :
         std::map<int, int>{{1000, outside.id}, {1101, outside.id}, {1001, inside.id}}) {
        const DropRow* const prize = getPointDropData(level);
        ASSERT_NE(prize, nullptr) << level;
        EXPECT_EQ(prize->id, drawn) << level;
    }
    EXPECT_EQ(tips(), std::vector<std::string>{});
}

TEST_F(DropDataCtrlTest, GoodsAreCappedByTheirOwnHolding) {
    const std::vector<std::pair<int, SaveEntry<int>>> cases{{116, Config::YELLOW},
                                                            {117, Config::BLUE},
                                                            {121, Config::DIAMOND},
                                                            {122, Config::POWER},
                                                            {123, Config::LIMITPOWER}};
    for (const auto& [goods, entry] : cases) {
        save(entry, 499);
        // The cap is reached at the number itself: 499 of 500 still lets the row drop, 500 does
        // not.
        EXPECT_FALSE(excessDropData({.type = goods, .excess = 500})) << goods;
        save(entry, 500);
        EXPECT_TRUE(excessDropData({.type = goods, .excess = 500})) << goods;
        // For goods an `excess` of 0 means no cap, even with 500 held.
        EXPECT_FALSE(excessDropData({.type = goods, .excess = 0})) << goods;
    }
    EXPECT_FALSE(excessDropData({.type = Config::DIANMOND_ID1, .excess = 1}));
}

TEST_F(DropDataCtrlTest, AHeroIsCappedByItselfAtAnyLevel) {
    const DropRow lich{.rwardType = PrizeKind::hero, .type = 1001, .excess = 1};
    // A hero is never owned twice, whatever a row allows.
    const DropRow twoLiches{.rwardType = PrizeKind::hero, .type = 1001, .excess = 2};
    roleDataManager().addRole(1021);
    EXPECT_FALSE(excessDropData(lich));
    EXPECT_FALSE(excessDropData(twoLiches));
    // For a hero, 0 shuts the row out even before that hero is owned.
    EXPECT_TRUE(excessDropData({.rwardType = PrizeKind::hero, .type = 1001, .excess = 0}));
    roleDataManager().addRole(1007);
    EXPECT_TRUE(excessDropData(lich));
    EXPECT_TRUE(excessDropData(twoLiches));
}

TEST_F(DropDataCtrlTest, RowsThatAreNeitherCappedNorUsedUpComeByTheirWeights) {
    constexpr int rolls = 40000;
    // Two draws use up 10011, while one leaves 10012 in. The page is constant, so every roll
    // starts from the same counts.
    const DrawCounts page{{10011, 2}, {10012, 1}};
    std::map<int, double> weights;
    double total = 0;
    for (const DropRow& row : dropData()) {
        // A new player's stamina and its limit are above the caps of 10006 and 10007.
        if (row.scopeType == 2 && row.id != 10006 && row.id != 10007 && row.id != 10011)
            total += weights[row.id] = row.weight;
    }
    DrawCounts drawn;
    for (int roll = 0; roll < rolls; ++roll)
        ++drawn[getPointDropData(1006, page)->id];
    // This has to come before the loop, where `drawn[id]` would add a missing row with a count of
    // 0.
    EXPECT_EQ(drawn.size(), weights.size());
    for (const auto& [id, weight] : weights)
        EXPECT_NEAR(drawn[id] / double{rolls}, weight / total, 0.006) << id;
}

} // namespace
} // namespace quillmora
