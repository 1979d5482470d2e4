/*
 * Checks the rules for drawing a line over neighbouring pieces and the searches on a board: hints,
 * the shuffle, dead cells, and the targets of infection, chimneys, drops and tools. The boards are
 * small and drawn as text. canDraw replays a proposed line through connected, so a hint from
 * findPath is judged by the same rule as a line written out by hand.
 */
#include "game/view/battle/algorithm/AutoBubble.h"

#include "support/Boards.h"
#include "support/Fixture.h"

#include <set>

namespace quillmora {
namespace {

using AutoBubbleTest = EngineTest;

// Offers the cells one at a time with the line so far; the first is offered to an empty line,
// which asks whether it may start. An empty list gives false, so that a search that found nothing
// does not pass for a line.
bool canDraw(const ElementLayerData& board, const Cells& cells) {
    ElementPath line;
    for (ElementData* cell : cells) {
        if (!AutoBubble(board).connected(*cell, line))
            return false;
        line.push(*cell);
    }
    return !cells.empty();
}

TEST_F(AutoBubbleTest, JoinsNeighboursOfOneColourThatNoFenceParts) {
    // A diagonal step needs one of its two ways round the corner clear of fences: P|G with a fence
    // under the G can still go down and then right, while a fence under the P instead shuts both
    // ways. Blocks on both corners do not stop it.
    const struct {
        BoardRows rows;
        MapCell to;
        bool joins;
    } cases[] = {
        {{"P P"}, {1, 0}, true},         {{"P G"}, {1, 0}, false},
        {{"D D"}, {1, 0}, false},        {{"P G P"}, {2, 0}, false},
        {{"P|P"}, {1, 0}, false},        {{"P", "-", "P"}, {0, 1}, false},
        {{"P P", "*"}, {1, 0}, true},    {{"P P", "&"}, {1, 0}, false},
        {{"P #", "# P"}, {1, 1}, true},  {{"P|G", "  -", "G P"}, {1, 1}, true},
        {{"P|G", "G|P"}, {1, 1}, false}, {{"P|G", "-", "G P"}, {1, 1}, false},
    };
    for (const auto& [rows, to, joins] : cases) {
        SCOPED_TRACE(testing::PrintToString(rows));
        const ElementLayerData board = boardOf(rows);
        EXPECT_EQ(canDraw(board, cellsOf(board, {{0, 0}, to})), joins);
        EXPECT_EQ(canDraw(board, cellsOf(board, {to, {0, 0}})), joins);
    }
}

TEST_F(AutoBubbleTest, ACellIsDeadWhenItIsNotAliveOrNoNeighbourMayFollowIt) {
    const struct {
        BoardRows rows;
        MapCell cell;
        // P G tells the two results apart: it is dead in one colour but not when colours may mix.
        // A fence or a D kills the cell either way.
        bool isDead;
        bool isDeadInAnyColours;
    } cases[] = {
        {{"P P"}, {0, 0}, false, false},
        {{"P G"}, {0, 0}, true, false},
        {{"P|P"}, {0, 0}, true, true},
        {{"P D"}, {0, 0}, true, true},
        {{"P P", "&"}, {0, 0}, true, true},
        // The neighbour under vines cannot be taken, but it may still follow.
        {{"P P", "&"}, {1, 0}, false, false},
    };
    for (const auto& [rows, cell, isDead, isDeadInAnyColours] : cases) {
        SCOPED_TRACE(testing::PrintToString(rows));
        const ElementLayerData board = boardOf(rows);
        const ElementData& tested = cellOf(board, cell.x, cell.y);
        EXPECT_EQ(AutoBubble(board).isDeadGrid(tested, Match::oneColour), isDead);
        EXPECT_EQ(AutoBubble(board).isDeadGrid(tested, Match::anyColours), isDeadInAnyColours);
    }
}

TEST_F(AutoBubbleTest, AConvertPieceFollowsButDoesNotStartAndAKegDoesNeither) {
    const ElementLayerData board = boardOf({"R x K"});
    EXPECT_TRUE(canDraw(board, cellsOf(board, {{0, 0}, {1, 0}})));
    EXPECT_FALSE(canDraw(board, cellsOf(board, {{1, 0}})));
    EXPECT_FALSE(canDraw(board, cellsOf(board, {{2, 0}})));
    EXPECT_FALSE(canDraw(board, cellsOf(board, {{0, 0}, {1, 0}, {0, 0}})));
}

TEST_F(AutoBubbleTest, AHintCanAlwaysBeDrawnAsGiven) {
    // In x R R the x cannot start, so the hint has to run from the right end to the left.
    const BoardRows withLine[] = {
        {"G P G", "P G P"}, {"# P", "# P|P"}, {"P P", "  -", "G P"}, {"# P", "P|P"}, {"x R R"}};
    for (const BoardRows& rows : withLine) {
        const ElementLayerData board = boardOf(rows);
        EXPECT_TRUE(canDraw(board, AutoBubble(board).findPath())) << testing::PrintToString(rows);
    }
    // x R x fails although both x touch the R: a line from the R takes one of them and is then out
    // of reach of the other.
    for (const char* row : {"x R x", "R R G", "R R|R"}) {
        const ElementLayerData board = boardOf({row});
        EXPECT_TRUE(AutoBubble(board).findPath().empty()) << row;
    }
}

TEST_F(AutoBubbleTest, TheShuffleMovesOnlyLoosePiecesUntilALineExists) {
    const ElementLayerData board = boardOf({"R G R K D c", "B Y P G Y B", "          &", "G P R B P Y"});
    const AutoBubble queries(board);
    // Without this the shuffle would have nothing to prove, as a line would exist from the start.
    ASSERT_TRUE(queries.findPath().empty());
    const Cells changed = queries.transposition();
    EXPECT_FALSE(queries.findPath().empty());
    for (const ElementData* fixed : cellsOf(board, {{3, 0}, {4, 0}, {5, 0}, {5, 1}}))
        EXPECT_FALSE(contains(changed, fixed));
}

TEST_F(AutoBubbleTest, SludgeStopsAtAFenceButAChimneyThrowsOverIt) {
    const ElementLayerData board = boardOf({"K S|R C|.", "c G # c B", "  &"});
    std::set<const ElementData*> infected;
    std::set<const ElementData*> thrownAt;
    // The target varies from turn to turn, so 200 turns let the sets collect the possible ones.
    // Beside the S only the K is left, as the R is behind the fence and the G is covered.
    for (int turn = 0; turn < 200; ++turn) {
        infected.insert(AutoBubble(board).searchInfection());
        if (const ElementData* target = AutoBubble(board).searchChimneyDrop()->to;
            !target->isInGenerationRow())
            thrownAt.insert(target);
    }
    EXPECT_EQ(infected, std::set<const ElementData*>{&cellOf(board, 0, 0)});
    EXPECT_EQ(thrownAt, (std::set<const ElementData*>{&cellOf(board, 2, 0), &cellOf(board, 4, 0),
                                                      &cellOf(board, 4, 1)}));
}

TEST_F(AutoBubbleTest, DropsAndToolsChooseAmongUncoveredColourPieces) {
    const ElementLayerData board = boardOf({"R h R D G", "    *"});
    const AutoBubble queries(board);
    EXPECT_EQ(queries.searchMonstetGoods(), cellsOf(board, {{0, 0}, {1, 0}, {4, 0}}));
    EXPECT_EQ(queries.getWidgetInAllFor(2), cellsOf(board, {{0, 0}, {1, 0}}));
    // The h was found with the R above but already carries a skill, so it is missing here. The
    // order of the result is left open.
    EXPECT_TRUE(std::ranges::is_permutation(queries.searchRoleSkill(), cellsOf(board, {{0, 0}, {4, 0}})));
    EXPECT_TRUE(AutoBubble(boardOf({"a G B"})).isSkillElementSearch());
    EXPECT_FALSE(AutoBubble(boardOf({"x G B"})).isSkillElementSearch());
}

} // namespace
} // namespace quillmora
