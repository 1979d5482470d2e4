/*
 * Checks the blast of a skill piece in a line, the pieces it changes on the way and how these
 * changes are undone. A blast alters the board while it is worked out, so the tests read the board
 * as a picture before and after the undo. The path found stays in bombPath even then.
 */
#include "game/view/battle/algorithm/AlgorithmSkill.h"

#include "game/view/battle/algorithm/ConverSkill.h"
#include "support/Boards.h"
#include "support/Fixture.h"

namespace quillmora {
namespace {

using AlgorithmSkillTest = EngineTest;

TEST_F(AlgorithmSkillTest, ThePowerIsTheSquareOfTheReach) {
    const ElementLayerData board = boardOf({"R"});
    // A cell is in reach when dx*dx + dy*dy is at most the power: 2 adds the four diagonals, 3
    // adds nothing, 5 adds the eight cells at (1, 2). At 100 the edge of the board is the limit.
    for (const auto& [power, cells] :
         {std::pair{1, 4}, {2, 8}, {3, 8}, {4, 12}, {5, 20}, {8, 24}, {9, 28}, {15, 44}, {100, 55}})
        EXPECT_EQ(std::ssize(cellsInReach(cellOf(board, 3, 3), power, board)), cells) << power;
}

TEST_F(AlgorithmSkillTest, ALineFiresFromItsEndAndAToolFromWhereThePieceStands) {
    const BoardRows rows{"R h G", "G R B"};
    const ElementLayerData board = boardOf(rows);
    cellOf(board, 1, 0).widget->skill->power = 4;
    const Cells line = cellsOf(board, {{0, 0}, {1, 0}, {1, 1}});
    AlgorithmSkill skill(board);

    // Power 4 reaches two cells each way: from column 1 that is 2 and 3, then 0, as column -1 is
    // off the board.
    const Cells secondRow = cellsOf(board, {{1, 1}, {2, 1}, {3, 1}, {0, 1}});
    EXPECT_EQ(skill.bombAlgorithm(line), secondRow);
    EXPECT_EQ(pictureOf(board, 3, 2), (BoardRows{"R R G", "G h B"}));
    EXPECT_EQ(opBombList(line, skill.bombPath), cellsOf(board, {{2, 1}, {0, 1}}));
    skill.clearAllConver();
    EXPECT_EQ(pictureOf(board, 3, 2), rows);
    EXPECT_EQ(skill.bombPath, secondRow);

    EXPECT_EQ(skill.bombAlgorithm(line, AlgorithmSkill::Source::tool),
              cellsOf(board, {{1, 0}, {2, 0}, {3, 0}, {0, 0}}));
    EXPECT_TRUE(skill.bombAlgorithm({line.front()}).empty());
}

TEST_F(AlgorithmSkillTest, ABlastTurnsABombOfItsOwnDirectionAndSkipsACoveredOne) {
    const BoardRows rows{"h h v", "    &", "G G G"};
    const ElementLayerData board = boardOf(rows);
    AlgorithmSkill skill(board);
    // The blast along the row turns the h in column 1 into a v, which brings in the cell below it.
    // The v in column 2 is covered and does not fire.
    const Cells blast = skill.bombAlgorithm(cellsOf(board, {{0, 0}}));
    EXPECT_EQ(pictureOf(board, 3, 1), BoardRows{"h v v"});
    EXPECT_TRUE(contains(blast, &cellOf(board, 1, 1)));
    EXPECT_FALSE(contains(blast, &cellOf(board, 2, 1)));
    EXPECT_FALSE(contains(blast, &cellOf(board, 1, -1)));
    skill.clearAllConver();
    EXPECT_EQ(pictureOf(board, 3, 1), BoardRows{"h h v"});
    EXPECT_TRUE(cellOf(board, 1, 0).widget->hasSkill(SkillType::horizontalLine));
}

TEST_F(AlgorithmSkillTest, ConversionsOfOnePieceAreUndoneInTurn) {
    const ElementLayerData board = boardOf({"R x x D", "G B Y h", "    &"});
    const Cells line = cellsOf(board, {{0, 0}, {1, 0}, {2, 0}});
    ConverSkill(board).conver(*line[1], line);
    ConverSkill(board).conver(*line[2], line);
    // The B at (1, 1) touches both x pieces, so it stays R until the first conversion is undone as
    // well.
    ConverSkill::unConver(*line[2]);
    EXPECT_EQ(pictureOf(board, 4, 2), (BoardRows{"R x x D", "R R Y h"}));
    ConverSkill::unConver(*line[1]);
    EXPECT_EQ(pictureOf(board, 4, 2), (BoardRows{"R x x D", "G B Y h"}));
}

} // namespace
} // namespace quillmora
