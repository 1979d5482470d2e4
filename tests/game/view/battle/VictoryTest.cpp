#include "game/manager/Global.h"
#include "game/view/battle/panel/StarBar.h"
#include "game/view/scene/CollectedWinScene.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "support/BattleTest.h"

#include <deque>
#include <filesystem>

namespace quillmora {
namespace {

constexpr int runes = Config::YELLOW_ID1;
constexpr int diamonds = Config::DIANMOND_ID1;

/// What the save holds of one level's result and of the goods that a win hands out.
using Holdings = std::map<std::string, int>;

class VictoryTest : public BattleTest {
protected:
    static Holdings holdings(int levelId) {
        return {
            {"point", saved(Config::POINT)},      {"level's stars", sharedManager().readData(levelId).star},
            {"stars", saved(Config::Star).count}, {"diamonds", saved(Config::DIAMOND)},
            {"keys", saved(Config::KEY)},         {"yellow", saved(Config::YELLOW)},
            {"blue", saved(Config::BLUE)},
        };
    }

    /// While set, each step that changes the save on disk leaves a copy of the writable folder.
    bool isRecording = false;
    /// What a kill after each of those steps would have left.
    std::deque<TemporaryDirectory> leftBehind;

    void step(int frames = 1) override {
        for (; frames > 0; --frames) {
            BattleTest::step();
            if (isRecording)
                keepIfFlushed();
        }
    }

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

private:
    void keepIfFlushed() {
        const std::string database = writablePath() + KeyValueStore::fileName;
        std::string onDisk = readFile(database);
        if (std::filesystem::exists(database + "-wal"))
            onDisk += readFile(database + "-wal");
        if (onDisk == lastOnDisk)
            return;
        lastOnDisk = std::move(onDisk);
        std::filesystem::copy(writablePath(), leftBehind.emplace_back().path(),
                              std::filesystem::copy_options::recursive);
    }

    std::string lastOnDisk;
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

TEST_F(VictoryTest, AKillOnTheWayToTheMapLeavesNoLevelPassedWithoutItsStarAndLoot) {
    // A first clear past the sixth level, so that the bonus pays too: a diamond for its convert piece
    // and runes from the bombs of two moves left.
    level.id = 1007;
    level.key = 0;
    level.moves = 3;
    level.target = {};
    level.score.star = {100, 500, 100'000};
    field({"hp = 10, drop = { { id = 114, count = 2 } }"});
    save(Config::POINT, level.id);
    sharedManager().flush();
    sceneManager().factory().add<CollectedWinScene>(Scene::CollectedWin);
    const Holdings before = holdings(level.id);

    start({"Y Y Y", "# # #", "x"});
    trace({{0, 0}, {1, 0}, {2, 0}});
    isRecording = true;
    release();
    ASSERT_TRUE(runUntil([] { return isOn(Scene::CollectedWin); }, 60));
    run(SceneManager::fade + 3);
    tap(scene().gLayer.getChildren().front()->child("Node_7/Button_1"));
    ASSERT_TRUE(runUntil([] { return isOn(Scene::City); }));
    isRecording = false;
    const Holdings unkilled = holdings(level.id);
    ASSERT_GT(unkilled.at("diamonds"), before.at("diamonds"));
    ASSERT_GT(unkilled.at("yellow"), before.at("yellow") + 2);
    ASSERT_GT(unkilled.at("level's stars"), 1);

    ASSERT_GT(leftBehind.size(), 2U);
    for (const TemporaryDirectory& folder : leftBehind) {
        restartAfterKill(folder.path());
        const Holdings found = holdings(level.id);
        SCOPED_TRACE(testing::PrintToString(found));
        if (found.at("point") == level.id) {
            EXPECT_EQ(found, before);
            continue;
        }
        EXPECT_EQ(found.at("point"), level.id + 1);
        EXPECT_GE(found.at("level's stars"), 1);
        EXPECT_EQ(found.at("stars"), before.at("stars") + found.at("level's stars"));
        EXPECT_GE(found.at("yellow"), before.at("yellow") + 2) << "the monster's loot";
        for (const auto& [name, count] : found)
            EXPECT_LE(count, unkilled.at(name)) << name;
    }
    EXPECT_EQ(holdings(level.id), unkilled);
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
