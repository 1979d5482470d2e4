/*
 * Checks where a piece falls and which cell keeps a board from being settled. A table entry is a
 * board drawn as text plus the expected cell. The board is built from it, and the returned pointer
 * is compared with the address of that cell, or with null when nothing may move.
 */
#include "game/view/battle/algorithm/AlgorithmFall.h"

#include "support/Boards.h"
#include "support/Fixture.h"

namespace quillmora {
namespace {

using AlgorithmFallTest = EngineTest;

TEST_F(AlgorithmFallTest, FallsStraightElseSlidesIntoAShadowedCell) {
    // The piece in the middle of the first row falls into this column of the second.
    const struct {
        BoardRows rows;
        // A side cell counts only when no piece will fall into it from above: with G R c over . G
        // . the left cell belongs to the G above it, so R goes right, under the c, which does not
        // fall. With both sides open, left wins.
        std::optional<int> column;
    } cases[] = {
        {{"# R #", ". . ."}, 1},         {{"# R #", ". G ."}, 0},        {{"G R c", ". G ."}, 2},
        {{"G R .", ". G ."}, {}},        {{"G R G", "&", ". G ."}, 0},   {{"G R G", "    -", ". G ."}, 2},
        {{"# R #", "  -", ". . ."}, 0},  {{"#|R #", "  -", ". . ."}, 2}, {{"#|R|#", ".|G|."}, {}},
        {{"# R #", "  *", ". . ."}, {}}, {{"# c #", ". . ."}, {}},
    };
    for (const auto& [rows, column] : cases) {
        const ElementLayerData board = boardOf(rows);
        EXPECT_EQ(AlgorithmFall::targetOf(*cellOf(board, 1, 0).widget, board),
                  column ? &cellOf(board, *column, 1) : nullptr)
            << testing::PrintToString(rows);
    }
}

TEST_F(AlgorithmFallTest, ABoardIsSettledWhenNoPieceCanFallAndNoSourceIsOpen) {
    // The cell that a fall would still change; row -1 is the generation row.
    const struct {
        BoardRows rows;
        std::optional<MapCell> unsettled;
    } cases[] = {
        {{"R", "G"}, {}},      {{"R", "."}, MapCell{0, 0}},     {{".", "G"}, MapCell{0, -1}},
        {{"R", "*", "."}, {}}, {{"c R", ". G"}, MapCell{1, 0}}, {{"R R", "G ."}, MapCell{1, 0}},
    };
    for (const auto& [rows, unsettled] : cases) {
        const ElementLayerData board = boardOf(rows);
        EXPECT_EQ(AlgorithmFall::findUnsettled(board),
                  unsettled ? &cellOf(board, unsettled->x, unsettled->y) : nullptr)
            << testing::PrintToString(rows);
    }
}

} // namespace
} // namespace quillmora
