/*
 * Checks how a board is built from a level map, how a touch finds its cell, and how new pieces are
 * chosen and put into the row above the top. The maps are drawn as text, and some get raw fence
 * values written in afterwards, above the drawn rows or of a wrong kind.
 */
#include "support/Boards.h"
#include "support/Fixture.h"

namespace quillmora {
namespace {

using ElementLayerDataTest = EngineTest;

TEST_F(ElementLayerDataTest, ReadsEachLayerOnlyForGoodsOfItsKind) {
    LevelMap map = mapOf({"?|h #", "& - &"});
    // The index of cell (1, 0): the generation row comes first, and two columns precede the drawn
    // ones. So the 10 goes to (0, 0), where it is ignored without an error, and the 999 to (1, 0),
    // where it is reported.
    const int second = Config::Element_Grid_Width + 3;
    map.bottomFences[second - 1] = 10;
    map.rightFences[second] = 999;
    const ElementLayerData board = boardOfMap(map);

    const ElementData& random = cellOf(board, 0, 0);
    EXPECT_NE(random.widget->eliminate.type, GoodsType::randomPiece);
    EXPECT_TRUE(random.widget->pang && random.isVBlock() && !random.isHBlock());
    const ElementData& rowBomb = cellOf(board, 1, 0);
    EXPECT_TRUE(rowBomb.widget->hasSkill(SkillType::horizontalLine) && rowBomb.isHBlock() &&
                !rowBomb.isVBlock());
    EXPECT_TRUE(cellOf(board, 2, 0).block && !cellOf(board, 2, 0).widget);
    EXPECT_EQ(takeErrors(), std::vector<std::string>{"道具表内，不存在物品: 999"});
}

TEST_F(ElementLayerDataTest, LeavesBandsBetweenTheCellsThatNoTouchHits) {
    const ElementLayerData board = boardOf({"R"});
    const ElementData* cell = board.getDataByGridXY(4, 4);
    // A cell takes touches up to 32 to the side and 30 up or down, both included; with a pitch of
    // 88 by 80 this leaves bands of 24 and 20.
    for (const Vector2D offset : {Vector2D{32, 30}, {-32, -30}})
        EXPECT_EQ(board.getElementByXY(cell->center() + offset), cell);
    for (const Vector2D offset :
         {Vector2D{33, 0}, {-33, 0}, {0, 31}, {0, -31}, {-3 * 88, 0}, {0, -4 * 80}, {0, 5 * 80}})
        EXPECT_EQ(board.getElementByXY(cell->center() + offset), nullptr);
}

TEST_F(ElementLayerDataTest, RefillsOnlyAboveAFreeCell) {
    LevelMap map = mapOf({". R # ."});
    map.bottomFences[5] = 9;
    ElementLayerData board = boardOfMap(map);
    EXPECT_EQ(board.generateForFirstLine(), cellsOf(board, {{0, -1}}));
    // The first call has filled the one free place, so a second call finds nothing to do.
    EXPECT_TRUE(board.generateForFirstLine().empty());
}

TEST_F(ElementLayerDataTest, DrawsByWeightAndHoldsBackWhatIsAtItsLimit) {
    const auto drawn = [](const char* row) {
        const ElementLayerData board(mapOf({row}), 10001, 0);
        std::map<int, int> counts;
        for (int draw = 0; draw < 4250; ++draw)
            ++counts[board.generateGoodsData().widgetID];
        return counts;
    };
    auto open = drawn("R");
    EXPECT_EQ(open[1], 0);
    // 1000 of 4250 draws is a share of 4 in 17. The standard deviations are about 28 here and 15
    // below, so chance alone seldom breaks the tolerances.
    EXPECT_NEAR(open[2], 1000, 100);
    EXPECT_NEAR(open[6], 240, 60);
    EXPECT_EQ(drawn("D")[6], 0);
}

TEST_F(ElementLayerDataTest, ForcesAPieceUntilTheBoardHoldsItsMinimum) {
    const std::vector<WidgetGenerateRow> rows{{.widgetID = 2, .probability = 1},
                                              {.widgetID = 6, .minCondition = 2}};
    const ElementLayerData board(mapOf({"? ? ? D"}), rows, 0);
    // One D is already there, so the first ? is forced to be the second; the minimum of 2 is then
    // met and the weights give R.
    EXPECT_EQ(pictureOf(board, 4, 1), BoardRows{"D R R D"});
    EXPECT_EQ(cellOf(board, 0, 0).widget->eliminate.origin, PieceGoods::Origin::placed);
    EXPECT_EQ(cellOf(board, 1, 0).widget->eliminate.origin, PieceGoods::Origin::generated);
}

} // namespace
} // namespace quillmora
