/*
 * Checks how a removal runs through the board: cell by cell along a line, ring by ring from a
 * blast, and at once to the neighbours of what goes. Most tests play a board written as text, draw
 * or sweep, and compare the picture at chosen moments with the one after the completion event.
 * Lines, blasts and tools can overlap, yet a removal reports its end a single time, after its last
 * piece.
 */
#include "game/const/Sound.h"
#include "game/view/battle/flow/Tools.h"
#include "support/BoardTest.h"
#include "support/RecordingAudio.h"

#include <gmock/gmock.h>

namespace quillmora {
namespace {

using EliminateWidgetTest = BoardTest;

TEST_F(EliminateWidgetTest, RemovesALineCellByCell) {
    play({"R R R R R R R"});
    trace({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
    release();
    step(3);
    EXPECT_EQ(picture(7, 1), BoardRows{". . R R R R R"});
    // Seven cells at 0.03 s each and one more interval make 0.24 s. The steps already taken are
    // added to the wait.
    EXPECT_NEAR(4 * stepSeconds + await(BattleEvent::OnDeleteComplete), 8 * 0.03, stepSeconds);
    EXPECT_EQ(board->findFault(), "");
}

TEST_F(EliminateWidgetTest, ALineHitsEachNeighbourOnceUnlessAFenceIsInTheWay) {
    play({"c c D G K", "+ =   &", "R R R R R", "R m R|c c"});
    removeLine({{0, 2}, {0, 1}, {1, 1}, {2, 2}, {2, 1}, {3, 1}, {4, 1}});
    // The m touches three cells of the line, (0, 2), (1, 1) and (2, 2), yet moves on by one stage,
    // to %. In the first row only the D goes: the fences below the two c and the G keep the line's
    // hits from them.
    EXPECT_EQ(picture(5, 3), (BoardRows{"c c . G K", ". . . . .", ". % . . ."}));
    // The fence that was + has taken the hit and turned into its next form; the = beside it
    // stands.
    EXPECT_EQ(cell(0, 0).hBlock->id, goodsData().at(17).conver);
    EXPECT_TRUE(cell(1, 0).isHBlock());
    EXPECT_FALSE(cell(3, 0).widget->pang || cell(2, 2).isVBlock());
    EXPECT_EQ(speaker().timesPlayed(Sound::SOUND_DIOMOND), 1);
}

TEST_F(EliminateWidgetTest, ACoveredLineCellLosesItsCoverAndACellSteppedOffHitsNothing) {
    play({"R R R R", "  *", "c c c c"});
    // Going back to column 2 drops column 3 from the line, so its red and the c below it stay. The
    // covered red at column 1 loses just the cover, and the c under it is not hit.
    removeLine({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 0}});
    EXPECT_EQ(picture(4, 2), (BoardRows{". R . R", ". c . c"}));
    EXPECT_FALSE(cell(1, 0).widget->pang);
}

TEST_F(EliminateWidgetTest, ABlastTakesAllStagesRingByRing) {
    play({"R # # # # # #", "R h:u G C B!Y", "      &   +"});
    std::vector<Reward> paid;
    board->addEventListener(BattleEvent::OnDeleteOne, [&](const ElementData& hit) {
        paid.insert(paid.end(), hit.widget->rewards.begin(), hit.widget->rewards.end());
    });
    trace({{0, 0}, {0, 1}, {1, 1}});
    release();
    run(0.5);
    // Half a second in, the blast has got as far as the u; the pieces farther right are untouched.
    EXPECT_EQ(picture(7, 2)[1], ". . . G C B Y");
    takeEvents();
    // Three line cells and one interval at 0.03 s plus six rings at 0.25 s make 1.62 s. The six
    // bomb sounds below match the rings.
    EXPECT_NEAR(0.5 + await(BattleEvent::OnDeleteComplete), 4 * 0.03 + 6 * 0.25, 0.05);
    EXPECT_EQ(takeEvents(), (Events{"conver one", "deleteOne", "deleteOne", "deleteComplete"}));
    EXPECT_EQ(picture(7, 2)[1], ". . . G % . .");
    EXPECT_FALSE(cell(3, 1).widget->pang || cell(1, 1).isVBlock() || cell(5, 1).isHBlock());
    EXPECT_TRUE(cell(5, 1).isVBlock());
    EXPECT_EQ(paid, (std::vector<Reward>{{114, 15}}));
    EXPECT_EQ(speaker().timesPlayed(Sound::SOUND_BOMB), 6);
}

TEST_F(EliminateWidgetTest, AKegInABlastClearsTheBoardFromWhereItStands) {
    play({"R R h G K", "G B Y G B"});
    trace({{0, 0}, {1, 0}, {2, 0}});
    release();
    run(0.3);
    EXPECT_EQ(picture(5, 2), (BoardRows{". . . G K", "G B Y G B"}));
    run(0.4);
    // The K has gone off, and the clearing spreads from its own column: the B right below it is
    // gone, while the G diagonal to it still stands.
    EXPECT_EQ(picture(5, 2), (BoardRows{". . . . .", "G B Y G ."}));
    await(BattleEvent::OnDeleteComplete);
    EXPECT_EQ(picture(5, 2), BoardRows(2, ". . . . ."));
}

TEST_F(EliminateWidgetTest, ABlastBesideAToolIsCompleteOnlyWhenTheToolsLastPieceHasGone) {
    play({"a R R R R R R", "R R R R R R R", "R R R R R R R", "R R R R R R R", "R R R R R R R"});
    const Cells reds = board->autoBubble.getWidgetInAllFor(2);
    board->eliminateWidget.sweep(reds, board->commitTool(reds));
    await(BattleEvent::OnDeleteComplete);
    EXPECT_FALSE(board->eliminateWidget.isBusy());
    const Events events = takeEvents();
    // The board holds 34 reds, and each reports once. The a sets off its blast without a report of
    // its own and without a second completion.
    EXPECT_EQ(std::ranges::count(events, "deleteOne"), std::ssize(reds));
    EXPECT_EQ(std::ranges::count(events, "deleteComplete"), 1);
    EXPECT_EQ(events.back(), "deleteComplete");
}

TEST_F(EliminateWidgetTest, AToolShowsTheBombsThatItsBlastTurnsButABrushThatOnlyUncoversTurnsNone) {
    play({"h h R", "*"});
    ASSERT_TRUE(applyTool(Config::TOOL_BRUSH, cell(0, 0), *board, scene()));
    run(1);
    // The brush takes the cover and nothing more, so the h beneath is neither removed nor set off.
    EXPECT_EQ(takeEvents(), (Events{"updata data", "tool removed"}));
    EXPECT_EQ(picture(3, 1), BoardRows{"h h R"});
    EXPECT_FALSE(cell(0, 0).widget->pang);

    play({"R h h"});
    ASSERT_TRUE(applyTool(Config::TOOL_BOMB, cell(0, 0), *board, scene()));
    run(0.5);
    // The blast has hit an h and turned it into a v, which must be visible before it explodes
    // itself.
    EXPECT_THAT(picture(3, 1).at(0), testing::HasSubstr("v")) << "while the fuse burns";
}

} // namespace
} // namespace quillmora
