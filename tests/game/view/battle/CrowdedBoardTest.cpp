/*
 * Plays random games on overfilled boards and checks after each turn that the board has settled
 * without a fault. nextTurn() looks for a line and waits until input opens or the board gives up;
 * playTurn() then draws a line, uses a tool if the line did nothing, and lets the pieces and
 * pac-men finish. playTurn() may run only after nextTurn() has returned true, because its helpers
 * take the hint's path to be non-empty.
 */
#include "game/view/battle/board/BoardViews.h"
#include "platform/core/Random.h"
#include "support/BoardTest.h"

namespace quillmora {
namespace {

/// Plays at random on boards that hold far more skills and obstacles than any level does.
class CrowdedBoardTest : public BoardTest {
protected:
    // Both ends of between() count, hence the minus one. A sign repeated in the string is drawn
    // more often, which is how reds and blank edges come to dominate.
    char anyOf(std::string_view signs) { return signs[dice.between(0, static_cast<int>(signs.size()) - 1)]; }

    BoardRows anyBoard() {
        BoardRows rows;
        for (int row = 0; row < 7; ++row) {
            std::string pieces;
            std::string below;
            for (int column = 0; column < Grid::columns; ++column) {
                pieces += {anyOf("RRRRRRRRRRGGGBB??..xxvvhhaDcmuKCSM#"), anyOf("               |:!")};
                below += {anyOf("                -+=**&"), ' '};
            }
            // Each of the seven rows yields two strings: the pieces with the edge to the right of
            // each, then what lies below them.
            rows.insert(rows.end(), {pieces, below});
        }
        return rows;
    }

    // The inverse of the map's layout: y counts the other way, so row 0 is the row next to the
    // generation row.
    static MapCell placeOf(const ElementData& cell) {
        return {cell.x - Grid::firstColumn, Grid::generationRow - 1 - cell.y};
    }

    /// Starts on the hint and then strays, which now extends the line and now steps back.
    void wander() {
        Places places;
        for (const ElementData* hinted : board->autoBubble.findPath())
            places.push_back(placeOf(*hinted));
        // A step of 0 on both axes repeats a cell, and the clamp keeps the path on the 7 by 7
        // board.
        for (int stray = 0; stray < 20; ++stray)
            places.push_back({std::clamp(places.back().x + dice.between(-1, 1), 0, 6),
                              std::clamp(places.back().y + dice.between(-1, 1), 0, 6)});
        trace(places);
    }

    void useTool() {
        ElementData& target = *board->autoBubble.findPath().front();
        if (dice.between(0, 1) == 0) {
            board->eliminateWidget.brush(target, board->commitTool({&target}));
        } else {
            const Cells pieces = board->autoBubble.getWidgetInAllFor(target.widget->eliminate.type);
            board->eliminateWidget.sweep(pieces, board->commitTool(pieces));
        }
    }

    void playTurn() {
        const BoardRows before = picture(7, 7);
        wander();
        release(TouchPhase::cancelled);
        EXPECT_EQ(picture(7, 7), before);
        wander();
        release();
        // Still ready means that the stroke removed nothing. The tool then makes sure that the
        // turn has a removal to wait for.
        if (board->isReady())
            useTool();
        awaitRemoval();
        const Events removal = takeEvents();
        // Lines end in one event and tools in the other; a turn must end exactly once.
        EXPECT_EQ(std::ranges::count(removal, "deleteComplete") + std::ranges::count(removal, "tool removed"),
                  1);
        fall();
        // A true result promises the callback, which restarts the fall once the pac-men have
        // arrived.
        if (board->movePacmen([this] { board->onEngineStart(); }))
            await(BattleEvent::ENGINE_STOP);
    }

    /// False when the board has no line left.
    bool nextTurn() {
        board->checkThreeWidgetInAll();
        // The input opens while a shuffled or thrown piece may still be on its way, and only then.
        EXPECT_TRUE(runUntil([this] {
            return (board->isReady() && !board->views.isAnyMoving()) ||
                   std::ranges::count(takeEvents(), "non three") > 0;
        }));
        EXPECT_TRUE(!board->isReady() || board->isAtRest())
            << "the input opened while pieces were still being removed or falling";
        EXPECT_EQ(board->findFault(), "");
        return board->isReady();
    }

    // A constant seed gives the same sequence of throws on each run.
    Random dice{7};
};

TEST_F(CrowdedBoardTest, EveryTurnComesToRestWithEachPieceInItsPlace) {
    for (int game = 0; game < 40 && !HasFailure(); ++game) {
        const BoardRows rows = anyBoard();
        SCOPED_TRACE(testing::PrintToString(rows));
        showBoard(boardOf(rows));
        for (int turn = 0; turn < 6 && nextTurn(); ++turn)
            playTurn();
    }
}

} // namespace
} // namespace quillmora
