#include "game/manager/Global.h"
#include "game/view/battle/panel/StarBar.h"
#include "support/BattleTest.h"

namespace quillmora {
namespace {

constexpr int runes = Config::YELLOW_ID1;
constexpr int diamonds = Config::DIANMOND_ID1;

class VictoryTest : public BattleTest {
protected:
    /// Wins with the yellow line in the top left corner, and waits for the win scene.
    void win(const BoardRows& rows) {
        level.target = {{5, 3}};
        won.reset();
        start(rows);
        trace({{0, 0}, {1, 0}, {2, 0}});
        release();
        ASSERT_TRUE(runUntil([] { return parts().goals.isWon(); }));
        tap(pauseButton());
        ASSERT_FALSE(isOpen(Dialog::giveUp));
        ASSERT_TRUE(runUntil([] { return isOn(Scene::CollectedWin); }, 60));
        run(SceneManager::fade);
    }
};

TEST_F(VictoryTest, AWinOnTheLastMoveIsWorthAStarAndOpensTheNextLevel) {
    level.moves = 1;
    level.score.star = {5000, 6000, 7000};
    win({"Y Y Y"});
    EXPECT_EQ(won->levelId, 1001);
    EXPECT_EQ(won->starNum, 1);
    EXPECT_EQ(saved(Config::POINT), 1002);
    EXPECT_EQ(global().OPEN_LOCK_ID, 1002);
    restart();
    EXPECT_EQ(sharedManager().readData(1001).star, 1);
    EXPECT_EQ(saved(Config::Star).count, 1);
}

TEST_F(VictoryTest, TheKeysOfAFirstClearAreSavedWithTheProgress) {
    level.key = 3;
    level.target = {{5, 3}};
    start({"Y Y Y"});
    trace({{0, 0}, {1, 0}, {2, 0}});
    release();
    ASSERT_TRUE(runUntil([] { return saved(Config::POINT) == 1002; }));
    restartAfterKill();
    EXPECT_EQ(saved(Config::KEY), 3);
}

TEST_F(VictoryTest, AReplaySavesOnlyBetterStars) {
    save(Config::POINT, 1005);
    sharedManager().saveData(1001, {.star = 2});
    save(Config::Star, {.count = 7});

    level.moves = 1;
    level.key = 3;
    win({"Y Y Y"});
    EXPECT_EQ(won->starNum, 1);
    EXPECT_EQ(sharedManager().readData(1001).star, 2);

    // More moves are left than there are pieces to make bombs of; each still scores.
    level.moves = 21;
    win({"Y Y Y"});
    EXPECT_EQ(won->scoreVar, level.score.base * (3 + 3) + level.score.step * 20);
    EXPECT_EQ(won->starNum, 3);
    EXPECT_EQ(sharedManager().readData(1001).star, 3);
    EXPECT_EQ(saved(Config::Star).count, 8);
    EXPECT_EQ(saved(Config::POINT), 1005);
    EXPECT_EQ(saved(Config::KEY), 0);
    EXPECT_EQ(global().OPEN_LOCK_ID, 0);
}

TEST_F(VictoryTest, TheBonusPaysDiamondsOnlyForOpeningALevelPastTheSixth) {
    struct Case {
        int id;
        int point;
        Loot loot;
    };
    // The row piece blasts its two neighbours; the convert piece goes alone.
    const BoardRows rows{"Y Y Y", "# # #", "G h G", "# # #", "x"};
    level.moves = 1;
    for (const auto& [id, point, loot] : {Case{1007, 1007, {{diamonds, 2}, {runes, 2}}},
                                          Case{1007, 1008, {{runes, 4}}}, Case{1006, 1006, {{runes, 4}}}}) {
        SCOPED_TRACE(fmt::format("level {} with {} open", id, point));
        level.id = id;
        save(Config::POINT, point);
        global().OPEN_LOCK_ID = 0;
        win(rows);
        EXPECT_EQ(won->getGoods, loot);
    }
}

TEST_F(VictoryTest, TheBombsOfLeftoverMovesPayOnlyInAGenerousBonus) {
    level.id = 1007;
    level.moves = 7;
    for (const auto& [point, loot] : {std::pair{1007, Loot{{runes, 3}}}, std::pair{1008, Loot{}}}) {
        save(Config::POINT, point);
        global().OPEN_LOCK_ID = 0;
        win({"Y Y Y"});
        EXPECT_EQ(won->getGoods, loot);
    }
}

} // namespace
} // namespace quillmora
