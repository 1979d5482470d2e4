/*
 * Wins levels and checks what the player keeps: stars, progress, keys, diamonds and runes, both in
 * the result handed to the win scene and in the save. To test a sudden stop at any frame, the
 * fixture copies the writable folder whenever the save on disk or the star bar changes. A test
 * later restarts from each copy and compares the holdings with those before the win and after an
 * undisturbed run. Recording has to begin before the release that wins, or the first copies are
 * missed.
 */
#include "game/manager/Global.h"
#include "game/view/battle/panel/StarBar.h"
#include "game/view/scene/CollectedWinScene.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "support/BattleTest.h"

#include <deque>
#include <filesystem>
#include <set>

namespace quillmora {
namespace {

constexpr int runes = Config::YELLOW_ID1;
constexpr int diamonds = Config::DIANMOND_ID1;

/// What the save holds of one level's result and of the goods that a win hands out.
using Holdings = std::map<std::string, int>;

class VictoryTest : public BattleTest {
protected:
    // Reads through the managers now running, so after a restart it tells what that copy of the
    // save holds. The level's own stars and the total over all levels are kept apart.
    static Holdings holdings(int levelId) {
        return {
            {"point", saved(Config::POINT)},      {"level's stars", sharedManager().readData(levelId).star},
            {"stars", saved(Config::Star).count}, {"diamonds", saved(Config::DIAMOND)},
            {"keys", saved(Config::KEY)},         {"yellow", saved(Config::YELLOW)},
            {"blue", saved(Config::BLUE)},
        };
    }

    /// From here on, each step that changes the save on disk, or lights a star on the bar, leaves a copy
    /// of the writable folder.
    void startRecording() {
        // Only copies and stars are reset. The last content seen on disk stays, so a second
        // recording begins with the first difference from it.
        leftBehind.clear();
        lastShown = 0;
        isRecording = true;
    }
    bool isRecording = false;
    struct Kill {
        /// What a kill after that step would have left.
        TemporaryDirectory folder;
        /// The stars that the bar showed then.
        int shown = 0;
    };
    // A deque leaves its elements in place as it grows, so the folders never move and the
    // reference used while filling one stays valid.
    std::deque<Kill> leftBehind;

    void step(int frames = 1) override {
        // Advances one frame at a time while recording. A larger step could merge several writes
        // and hide a state in between.
        for (; frames > 0; --frames) {
            BattleTest::step();
            if (isRecording)
                keepIfFlushed();
        }
    }

    /// Wins with the yellow line in the top left corner, and waits for the win scene.
    void win(const BoardRows& rows) {
        // Three of the yellow goods, which the one line in the corner supplies. The recorded
        // result is cleared first, so an earlier win cannot be mistaken for this one.
        level.target = {{5, 3}};
        won.reset();
        start(rows);
        trace({{0, 0}, {1, 0}, {2, 0}});
        release();
        ASSERT_TRUE(runUntil([] { return parts().goals.isWon(); }));
        // Once the goals are met the pause button must do nothing, or the player could give up a
        // level already won.
        tap(pauseButton());
        ASSERT_FALSE(isOpen(Dialog::giveUp));
        ASSERT_TRUE(runUntil([] { return isOn(Scene::CollectedWin); }, 60));
        run(SceneManager::fade);
    }

private:
    void keepIfFlushed() {
        const std::string database = writablePath() + KeyValueStore::fileName;
        std::string onDisk = readFile(database);
        // SQLite in write-ahead mode puts commits into the "-wal" file first, so the database file
        // alone would not show that something was saved.
        if (std::filesystem::exists(database + "-wal"))
            onDisk += readFile(database + "-wal");
        // The bar is read only during the battle. In later scenes the last value stands, so
        // leaving the battle does not count as a change.
        const int shown = isOn(Scene::Battle) ? parts().starbar.getStar() : lastShown;
        // Either change is enough: a star that lights up before its save would give a copy with
        // more stars shown than stored.
        if (onDisk == lastOnDisk && shown == lastShown)
            return;
        lastOnDisk = std::move(onDisk);
        lastShown = shown;
        Kill& kill = leftBehind.emplace_back();
        kill.shown = shown;
        std::filesystem::copy(writablePath(), kill.folder.path(), std::filesystem::copy_options::recursive);
    }

    std::string lastOnDisk;
    int lastShown = 0;
};

TEST_F(VictoryTest, AWinOnTheLastMoveIsWorthAStarAndOpensTheNextLevel) {
    level.moves = 1;
    // The line's score stays below the lowest threshold, so the one star comes from winning
    // itself.
    level.score.star = {5000, 6000, 7000};
    win({"Y Y Y"});
    EXPECT_EQ(won->levelId, 1001);
    EXPECT_EQ(won->starNum, 1);
    EXPECT_EQ(saved(Config::POINT), 1002);
    EXPECT_EQ(global().OPEN_LOCK_ID, 1002);
    // Reads the stars back after a restart, which shows that they reached the disk and not only
    // the running managers.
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
    // Stops at the first frame in which the next level is open. Keys that were saved in a later
    // step would be lost by the kill.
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
    // Puts the starting state on disk, so that the earliest copies can be compared with the
    // holdings read here.
    sharedManager().flush();
    // The win scene itself has to run here, as the way to the map leads through its button.
    sceneManager().factory().add<CollectedWinScene>(Scene::CollectedWin);
    const Holdings before = holdings(level.id);

    start({"Y Y Y", "# # #", "x"});
    trace({{0, 0}, {1, 0}, {2, 0}});
    // Starts while the line is drawn but not yet released, so nothing has been won.
    startRecording();
    release();
    ASSERT_TRUE(runUntil([] { return isOn(Scene::CollectedWin); }, 60));
    run(SceneManager::fade + 3);
    tap(scene().gLayer.getChildren().front()->child("Node_7/Button_1"));
    ASSERT_TRUE(runUntil([] { return isOn(Scene::City); }));
    isRecording = false;
    // Read before the loop, whose restarts replace the running save with the copies.
    const Holdings unkilled = holdings(level.id);
    ASSERT_GT(unkilled.at("diamonds"), before.at("diamonds"));
    // More than the two from the monster's drop, which proves that the bonus paid runes as well
    // and that the checks below cover both.
    ASSERT_GT(unkilled.at("yellow"), before.at("yellow") + 2);
    ASSERT_GT(unkilled.at("level's stars"), 1);

    ASSERT_GT(leftBehind.size(), 2U);
    for (const Kill& kill : leftBehind) {
        restartAfterKill(kill.folder.path());
        const Holdings found = holdings(level.id);
        SCOPED_TRACE(testing::PrintToString(found));
        // Only two outcomes are allowed. With the level still unpassed, nothing at all may have
        // changed; once it is passed, the star and the monster's loot must be there too.
        if (found.at("point") == level.id) {
            EXPECT_EQ(found, before);
            continue;
        }
        EXPECT_EQ(found.at("point"), level.id + 1);
        EXPECT_GE(found.at("level's stars"), 1);
        EXPECT_EQ(found.at("stars"), before.at("stars") + found.at("level's stars"));
        EXPECT_GE(found.at("yellow"), before.at("yellow") + 2) << "the monster's loot";
        // Bounds each holding by the full run, so that no reward can be paid twice.
        for (const auto& [name, count] : found)
            EXPECT_LE(count, unkilled.at(name)) << name;
    }
    // The managers still run on the last copy, taken at the end of the way, so it must hold
    // everything that the undisturbed run earned.
    EXPECT_EQ(holdings(level.id), unkilled);
}

TEST_F(VictoryTest, TheSaveHoldsEachStarAsTheBarLightsIt) {
    // The line is worth no star: the first two light as the moves left land, the third in the bombs.
    level.moves = 6;
    level.score.star = {300, 600, 900};
    sceneManager().factory().add<CollectedWinScene>(Scene::CollectedWin);
    for (const int point : {1001, 1005}) {
        SCOPED_TRACE(point == 1001 ? "a first clear" : "a replay");
        save(Config::POINT, point);
        // The replay starts with one star on the level, and both rounds with ten in total. Three
        // stars then add three on the first clear, to 13, and two on the replay, to 12.
        sharedManager().saveData(level.id, {.star = point == 1001 ? 0 : 1});
        save(Config::Star, {.count = 10});
        sharedManager().flush();
        const Holdings before = holdings(level.id);

        startRecording();
        win({"Y Y Y"});
        isRecording = false;
        const Holdings unkilled = holdings(level.id);
        EXPECT_EQ(unkilled.at("level's stars"), 3);
        EXPECT_EQ(unkilled.at("stars"), 13 - before.at("level's stars"));

        std::set<int> lit;
        for (const Kill& kill : leftBehind) {
            lit.insert(kill.shown);
            restartAfterKill(kill.folder.path());
            const Holdings found = holdings(level.id);
            // The save may run ahead of the bar but never behind it, so a star that was seen lit
            // survives a kill.
            EXPECT_GE(found.at("level's stars"), kill.shown) << testing::PrintToString(found);
            // The total grows exactly as the level's stars do: the difference stays 10 on the
            // first clear and 9 on the replay.
            EXPECT_EQ(found.at("stars") - found.at("level's stars"), 10 - before.at("level's stars"));
        }
        // A copy was taken at each count from none to three, so no stage of the bar went
        // unchecked.
        EXPECT_EQ(lit, (std::set<int>{0, 1, 2, 3}));
    }
}

TEST_F(VictoryTest, AReplaySavesOnlyBetterStars) {
    save(Config::POINT, 1005);
    sharedManager().saveData(1001, {.star = 2});
    save(Config::Star, {.count = 7});

    // One move gives one star, which is less than the two saved, so the level keeps its two.
    level.moves = 1;
    level.key = 3;
    win({"Y Y Y"});
    EXPECT_EQ(won->starNum, 1);
    EXPECT_EQ(sharedManager().readData(1001).star, 2);

    // More moves are left than there are pieces to make bombs of; each still scores.
    level.moves = 21;
    win({"Y Y Y"});
    // Three pieces of the line and three turned into bombs score the base, and each of the 20
    // moves left scores a step.
    EXPECT_EQ(won->scoreVar, level.score.base * (3 + 3) + level.score.step * 20);
    EXPECT_EQ(won->starNum, 3);
    EXPECT_EQ(sharedManager().readData(1001).star, 3);
    // Going from two stars to three adds one to the total of seven. The key and the unlocking
    // belong to a first clear and are not given again.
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
    // On the first clear of 1007 the two special pieces pay a diamond each and the two neighbours
    // a rune each. On a replay, or on level 1006, all four pay runes.
    for (const auto& [id, point, loot] : {Case{1007, 1007, {{diamonds, 2}, {runes, 2}}},
                                          Case{1007, 1008, {{runes, 4}}}, Case{1006, 1006, {{runes, 4}}}}) {
        SCOPED_TRACE(fmt::format("level {} with {} open", id, point));
        level.id = id;
        // Saved anew for each case, because a win that opens a level moves the progress on.
        save(Config::POINT, point);
        global().OPEN_LOCK_ID = 0;
        win(rows);
        EXPECT_EQ(won->getGoods, loot);
    }
}

TEST_F(VictoryTest, TheBombsOfLeftoverMovesPayOnlyInAGenerousBonus) {
    level.id = 1007;
    level.moves = 7;
    // Six moves are left, but the board has only three pieces to turn into bombs, so the first
    // clear pays three runes. The replay's bombs pay nothing.
    for (const auto& [point, loot] : {std::pair{1007, Loot{{runes, 3}}}, std::pair{1008, Loot{}}}) {
        save(Config::POINT, point);
        global().OPEN_LOCK_ID = 0;
        win({"Y Y Y"});
        EXPECT_EQ(won->getGoods, loot);
    }
}

} // namespace
} // namespace quillmora
