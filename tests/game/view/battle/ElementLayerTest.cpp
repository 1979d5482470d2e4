/*
 * Checks the board between two lines: falls and their dimming, obstacles that act after a line,
 * the shuffle, and the hint for an idle player. Most tests build a small board from text, remove a
 * line, let the fall run and compare the picture or the events. takeEvents() also empties the
 * list, so a call whose result is ignored clears away what earlier steps reported. Timed checks
 * depend on the landings being over, because a landing squashes a piece just as a hint does.
 */
#include "game/const/Language.h"
#include "game/view/battle/board/BoardMask.h"
#include "game/view/battle/board/BoardViews.h"
#include "game/view/battle/element/Widget.h"
#include "support/BoardTest.h"

#include <set>

namespace quillmora {
namespace {

class ElementLayerTest : public BoardTest {
protected:
    /// Removes the line of the last three columns' first row, and makes another one there.
    void playLineAside() {
        // Works in the right-hand columns, so a test can watch obstacles on the left. The fall
        // brings new pieces, and three of type 2 are put over them so that the next call finds a
        // line again.
        removeLine({{4, 0}, {5, 0}, {6, 0}});
        fall();
        for (const int column : {4, 5, 6})
            board->dropGoods(cell(column, 0), goodsData().at(2));
    }

    bool isAnySquashing() const {
        return std::ranges::any_of(board->data.data, [this](const ElementData* at) {
            const Widget* piece = board->viewOf(*at);
            // A cell without a piece has no view.
            return piece && piece->isBubbling();
        });
    }

    int count(int widgetID) const {
        return static_cast<int>(
            std::ranges::count_if(board->data.data, [&](auto* c) { return c->holds(widgetID); }));
    }
};

TEST_F(ElementLayerTest, TheFirstFallFillsEveryCellThatItCanReach) {
    showBoard(boardOf({". . .", ". # .", ". . .", "= = =", ". . ."}));
    EXPECT_EQ(board->findFault(), "");
    // Column 0 to 2 of the row under the = fences are the cells with y 4 and x up to 4. Nothing
    // can fall through the fences, so these stay empty along with the generation row.
    for (const ElementData* each : board->data.data)
        EXPECT_EQ(each->isFree(), each->isInGenerationRow() || (each->y == 4 && each->x <= 4));
}

TEST_F(ElementLayerTest, TheMaskDimsEveryFallButTheOpeningOne) {
    board = &enterBlankScene().add<ElementLayer>(boardOf({".", ".", ".", "R", "R", "R"}));
    const Node& dimming = *board->views.maskLayer.getChildren().at(0);
    run(0.25);
    // The dimming fades out while the opening fall is still running: about half at 0.25 s, gone by
    // 0.7 s. A later fall is dimmed to about half from its beginning.
    EXPECT_NEAR(dimming.getOpacity(), 255 / 2, 10);
    run(0.45);
    EXPECT_FALSE(dimming.isShowing());
    EXPECT_FALSE(board->isReady());
    await(BattleEvent::ENGINE_STOP);

    startTurn();
    removeLine({{0, 3}, {0, 4}, {0, 5}});
    board->activateFallEngine();
    run(0.1);
    EXPECT_TRUE(dimming.isShowing());
    EXPECT_NEAR(dimming.getOpacity(), 255 / 2, 5);
}

TEST_F(ElementLayerTest, APauseFreezesTheFallAndAHoldDelaysItsReport) {
    play({"G", "R", "R", "R"});
    const Widget& green = view(0, 0);
    removeLine({{0, 1}, {0, 2}, {0, 3}});
    takeEvents();
    // The second argument holds back the report: the piece lands, but "fall complete" has to wait
    // for releaseFall() and another start of the engine.
    board->activateFallEngine(false, true);
    step(5);
    // The speed grows by 0.5 a frame from 5.5, so five frames move the piece down by 32.5.
    EXPECT_DOUBLE_EQ(green.getPosition().y, cell(0, 0).center().y - (5.5 + 6 + 6.5 + 7 + 7.5));
    dipatchGlobalEvent(BattleEvent::PAUSE);
    const Vector2D frozen = green.getPosition();
    run(1);
    EXPECT_EQ(green.getPosition(), frozen);
    dipatchGlobalEvent(BattleEvent::RESUME);
    run(5);
    // Compares addresses: the same piece has come down three rows, not a new one of the same kind.
    EXPECT_EQ(&view(0, 3), &green);
    EXPECT_TRUE(takeEvents().empty());

    board->releaseFall();
    step();
    board->activateFallEngine();
    run(1);
    EXPECT_EQ(takeEvents(), Events{"fall complete"});
    EXPECT_TRUE(board->isAtRest());
}

TEST_F(ElementLayerTest, SludgeSpreadsAfterALineThatHitNone) {
    // The first line touches the S at (6, 1), so no sludge spreads that turn. With that one gone,
    // the second line hits none, and the S at (0, 0) takes the G, the only piece beside it.
    play({"S G B # R R R", "# # # # # # S"});
    playLineAside();
    EXPECT_EQ(picture(3, 1), BoardRows{"S G B"});
    startTurn();
    playLineAside();
    EXPECT_EQ(picture(3, 1), BoardRows{"S S B"});

    takeEvents();
    board->activateFallEngine(true);
    run(1);
    EXPECT_EQ(takeEvents(), Events{"OnDropMonsterSkill"});
    EXPECT_EQ(picture(3, 1), BoardRows{"S S B"}) << "a fall that follows no line spreads nothing";
}

TEST_F(ElementLayerTest, AChimneysThrowTakesItsCellAtOnceAndTheTurnStartsWhileItFlies) {
    play({"# # # # R R R", "C G"});
    playLineAside();
    // The data already holds sludge at (1, 1) while its picture is still flying there. That lets
    // the board look for lines and open the input before the throw has landed.
    EXPECT_EQ(picture(2, 2)[1], "C S");
    board->checkThreeWidgetInAll();
    run(0.15);
    EXPECT_TRUE(board->isReady());
    EXPECT_TRUE(view(1, 1).isMoving());
    run(0.3);
    EXPECT_EQ(board->findFault(), "");
}

TEST_F(ElementLayerTest, AChimneyHitByTheFirstLineMissesTwoThrows) {
    // The C at (4, 1) lies right under the first cell of the line.
    play({"# # # # R R R", "# # # # C", "# # # G G G"});
    for (int line = 0; line < 2; ++line) {
        playLineAside();
        EXPECT_EQ(count(WidgetKind::sludge), 0);
        startTurn();
    }
    // The chimney outlives the hits, so the missing sludge is not due to its removal.
    EXPECT_EQ(count(WidgetKind::chimney), 1);
}

TEST_F(ElementLayerTest, PacMenWaitOneTurnAndThenEatDifferentPiecesUnannounced) {
    showBoard(boardOf({"M R G B"}));
    board->dropGoods(cell(1, 0), goodsData().at(WidgetKind::pacMan));
    int calls = 0;
    // The first call only uses up the waiting turn: it returns false and leaves its callback
    // uncalled, as the total of 1 below shows. The second call moves both and reports once for the
    // pair.
    EXPECT_FALSE(board->movePacmen([&] { ++calls; }));
    EXPECT_TRUE(board->movePacmen([&] { ++calls; }));
    run(0.45);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(picture(4, 1), BoardRows{". . M M"});
    EXPECT_EQ(board->findFault(), "");
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(ElementLayerTest, ABoardWithoutALineIsShuffled) {
    play({"R G R G R"});
    EXPECT_EQ(takeEvents(), Events{"OnBattleSpeak"});
    EXPECT_FALSE(board->autoBubble.findPath().empty());
}

TEST_F(ElementLayerTest, ABoardThatNoShuffleHelpsIsLost) {
    // No colour occurs three times on the first board, and a wall splits the three reds of the
    // second. On the third the # leaves two cells on its right, and the covered pieces on its left
    // have to stay put.
    const BoardRows boards[] = {{"R R G G"}, {"R R|R"}, {"R G B # R R", "* * *"}};
    for (const BoardRows& rows : boards) {
        showBoard(boardOf(rows));
        board->checkThreeWidgetInAll();
        // The tip comes first; the loss is reported about a second later.
        run(0.6);
        EXPECT_EQ(tips(), Events{Language::No_Element_Can});
        run(1.2);
        EXPECT_EQ(takeEvents(), Events{"non three"});
        EXPECT_FALSE(board->isReady());
    }
}

TEST_F(ElementLayerTest, HintsAtAnIdlePlayerButNotDuringAPause) {
    play({"G R R R"});
    run(3.4);
    // The hint squashes its pieces one after another, so only the first of the three reds moves at
    // this point.
    EXPECT_TRUE(view(1, 0).isBubbling());
    EXPECT_FALSE(view(0, 0).isBubbling() || view(2, 0).isBubbling());
    run(2);
    dipatchGlobalEvent(BattleEvent::PAUSE);
    EXPECT_FALSE(runUntil([&] { return view(1, 0).isBubbling(); }, 5));
    dipatchGlobalEvent(BattleEvent::RESUME);
    // The wait begins anew after the pause instead of resuming where it stopped.
    EXPECT_TRUE(runUntil([&] { return view(1, 0).isBubbling(); }, 3.4));
}

TEST_F(ElementLayerTest, AHintFoundWhileTheLineIsRemovedSquashesOnlyWhatIsLeftOfIt) {
    showBoard(boardOf({"R R R R", "G B Y P"}));
    // Green and blue, to fall into the line's cells and keep the hint in the first row.
    for (const int column : {0, 1, 2, 3, 4})
        board->dropGoods(cell(column, -1), goodsData().at(column % 2 == 0 ? 3 : 4));
    startTurn();
    trace({{1, 0}, {2, 0}, {3, 0}});
    release();
    ASSERT_EQ(board->autoBubble.findPath(), cellsOf(board->data, {{0, 0}, {1, 0}, {2, 0}}));
    // A dialog closed while the pieces still go starts the hint on a line that they are part of.
    dipatchGlobalEvent(BattleEvent::PAUSE);
    dipatchGlobalEvent(BattleEvent::RESUME);
    awaitRemoval();
    fall();
    ASSERT_TRUE(runUntil([this] { return !isAnySquashing(); })) << "the squashes of the landings";
    // The condition below never holds. runUntil() serves as a sampling loop that notes each
    // squashed cell for 3.5 s.
    std::set<std::pair<int, int>> squashed;
    (void)runUntil(
        [&] {
            for (int column = 0; column < 4; ++column)
                for (int row = 0; row < 2; ++row)
                    if (view(column, row).isBubbling())
                        squashed.emplace(column, row);
            return false;
        },
        3.5);
    EXPECT_EQ(squashed, (std::set<std::pair<int, int>>{{0, 0}}));
}

TEST_F(ElementLayerTest, TheFirstFreeTurnAfterTheGuideGoesWithoutAHint) {
    showBoard(ElementLayerData(levelMap("map1002"), 10012, 100001));
    for (const Places& step : {Places{{2, 3}, {3, 3}, {4, 3}, {4, 4}, {3, 4}, {2, 4}},
                               Places{{1, 4}, {2, 3}, {3, 4}, {4, 3}, {5, 4}}}) {
        startTurn();
        removeLine(step);
        fall();
    }
    startTurn();
    // Both guided lines are played, and from here on the player chooses freely.
    ASSERT_EQ(board->guidePath(), nullptr);
    ASSERT_TRUE(runUntil([this] { return !isAnySquashing(); })) << "the squashes of the landings";
    // Four seconds exceed the 3.4 s in which a hint otherwise shows.
    EXPECT_FALSE(runUntil([this] { return isAnySquashing(); }, 4));
    dipatchGlobalEvent(BattleEvent::PAUSE);
    dipatchGlobalEvent(BattleEvent::RESUME);
    EXPECT_TRUE(runUntil([this] { return isAnySquashing(); }, 3.4))
        << "a dialog closed in that turn starts it";
}

} // namespace
} // namespace quillmora
