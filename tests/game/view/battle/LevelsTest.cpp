/*
 * Plays the level tables through a real board and checks that the levels can be played: a line
 * exists, pieces can fall into the cells, and the goals can be met. Three of the tests go through
 * every row of the level table; the guide test takes four levels under many seeds. The free
 * functions work on table data alone, and the tests compare their answers with what the board
 * holds.
 */
#include "game/data/MonsterData.h"
#include "game/data/TollgateData.h"
#include "platform/core/Random.h"
#include "support/BoardTest.h"

namespace quillmora {
namespace {

using LevelsTest = BoardTest;

constexpr int keg = 29;

/// The map as it is once everything that can break has gone.
LevelMap cleared(LevelMap map) {
    // The map comes by value, so the caller's layout stays whole. An id of 0 is ruled out first,
    // since it stands for no goods and must not reach the table lookup.
    for (auto* layer : {&map.bottomFences, &map.rightFences, &map.covers})
        std::ranges::replace_if(
            *layer, [](int id) { return id != 0 && goodsData().at(id).isEliminable(); }, 0);
    // Pieces go by type and not by isEliminable(): only blocks stay.
    std::ranges::replace_if(
        map.pieces, [](int id) { return id != 0 && goodsData().at(id).type != GoodsType::block; }, 0);
    return map;
}

/// The goal that a piece meets when its last stage goes.
int goalOf(const GoodsRow& goods, const ElementLayerData& board) {
    // Follows conver from stage to stage until a row has none, so a piece of several stages counts
    // once, under its last.
    if (goods.conver > 0)
        return goalOf(goodsData().at(goods.conver), board);
    return board.rewardsOf(goods.widgetID).empty() ? goods.widgetID : goods.sort;
}

// Finds a source for goods that the starting layout lacks: new pieces drawn during play, or a
// monster that throws them.
bool keepsComing(int goods, const TollgateRow& level) {
    const auto isDrawn = [goods](const WidgetGenerateRow& row) {
        return row.widgetID == goods && row.probability + row.minCondition > 0;
    };
    const auto throwsIt = [goods](int monster) {
        return std::ranges::count(monsterData().at(monster).skill, goods, &MonsterSkill::id) > 0;
    };
    // A monster that has to be defeated stops throwing.
    return std::ranges::any_of(generationSet(level.generate), isDrawn) ||
           (level.targetmonster == 0 && std::ranges::any_of(level.monsterID, throwsIt));
}

TEST_F(LevelsTest, EveryLevelOffersALineAfterItsFirstFall) {
    for (const TollgateRow& level : tollgateData()) {
        SCOPED_TRACE(level.id);
        showBoard(ElementLayerData(level));
        startTurn();
        EXPECT_FALSE(board->autoBubble.findPath().empty());
    }
}

TEST_F(LevelsTest, EveryGuideCanBeDrawnWhateverPiecesFall) {
    for (const int level : {1001, 1002, 1003, 1014}) {
        for (int seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(fmt::format("level {}, seed {}", level, seed));
            // Seeded before the board is shown, so that the seed named in the trace brings back
            // the same pieces.
            randomGenerator() = Random(seed);
            showBoard(ElementLayerData(tollgateData().at(level)));
            ASSERT_FALSE(board->data.guide.empty());
            for (const auto& path : board->data.guide) {
                startTurn();
                Places places;
                // A guide holds grid coordinates, whose y grows upward, while places count rows
                // from the top: y = generationRow - 1 becomes row 0.
                for (const auto [x, y] : path)
                    places.push_back({x - Grid::firstColumn, Grid::generationRow - 1 - y});
                removeLine(places);
                fall();
            }
        }
    }
}

TEST_F(LevelsTest, PiecesReachEveryCellButAKegsCageAndTheSealedShaft) {
    constexpr int shaftLevel = 1080;
    constexpr int shaftColumn = 5;
    for (const TollgateRow& level : tollgateData()) {
        const ElementLayerData atStart(level);
        showBoard(ElementLayerData(cleared(levelMap(level.mapID)), level.generate, level.widgetDrop));
        for (const ElementData* each : board->data.data) {
            // Kegs are looked up in the untouched layout, because the board on show was built from
            // the cleared map.
            const bool isSealed = atStart.getDataByGridXY(each->x, each->y)->holds(keg) ||
                                  (level.id == shaftLevel && each->x == shaftColumn);
            EXPECT_TRUE(!each->isFree() || each->isInGenerationRow() || isSealed)
                << level.id << ": " << each->x << ", " << each->y;
        }
    }
}

TEST_F(LevelsTest, GoalsAskForWhatTheLevelHolds) {
    for (const TollgateRow& level : tollgateData()) {
        const ElementLayerData atStart(level);
        std::map<int, int> placed;
        for (const ElementData* each : atStart.data)
            if (each->widget)
                ++placed[goalOf(each->widget->eliminate, atStart)];
        // A goal that was never placed reads as 0 here, so it passes only if the level keeps
        // supplying it.
        for (const auto& [goods, count] : level.target)
            EXPECT_TRUE(count <= placed[goods] || keepsComing(goods, level)) << level.id << ": " << goods;
    }
}

} // namespace
} // namespace quillmora
