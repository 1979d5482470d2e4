/*
 * Follows whole turns through a running battle: a line or tool, the fall, the monster's throws,
 * the heroes' skills, and the checks that open the next turn or end the level. Tests set up
 * heroes, monsters and the level row before start() or enterBattle(), since the battle is built
 * from them. The fixture plays lines without fixed places, because most boards here are filled at
 * random, and then finds cells by what they hold. Returned cells point into the live board, so
 * they show later changes too.
 */
#include "game/const/Language.h"
#include "game/view/battle/panel/SkillInfoLayer.h"
#include "game/view/comm/Role.h"
#include "game/view/comm/SpeakElves.h"
#include "platform/core/Scheduler.h"
#include "support/BattleTest.h"

namespace quillmora {
namespace {

class TurnChainTest : public BattleTest {
protected:
    /// Plays any line of three.
    void playHint() {
        // The path found has grid coordinates with y growing upward, and is turned into places
        // whose rows count from the top.
        Places line;
        for (const ElementData* hinted : board->autoBubble.findPath())
            line.push_back({hinted->x - Grid::firstColumn, Grid::generationRow - 1 - hinted->y});
        playLine(line);
    }
    Cells cellsWhere(const std::function<bool(const WidgetData&)>& test) const {
        // Copies the list of pointers and not the cells. Cells without a piece go first, so a test
        // may read its argument freely.
        Cells cells = board->data.data;
        std::erase_if(cells, [&](const ElementData* at) { return !at->widget || !test(*at->widget); });
        return cells;
    }

    /// Paints three cells of a row red, from the column on, and plays them as a line.
    void playRedLine(int row, int column) {
        Places line;
        // Takes the column and the two to its right, so on a board of seven the column may be at
        // most 4. Whatever lay there is replaced.
        for (int at = column; at < column + 3; ++at) {
            board->dropGoods(cell(at, row), goodsData().at(red));
            line.push_back({at, row});
        }
        playLine(line);
    }
    Cells cellsHolding(int widgetID) const {
        return cellsWhere(
            [widgetID](const WidgetData& piece) { return piece.eliminate.widgetID == widgetID; });
    }

    static constexpr int red = 2;
    const BoardRows roomy = BoardRows(7, "? ? ? ? ? ? ?");
};

TEST_F(TurnChainTest, TheIntroTakesEveryTouch) {
    enterBattle({"R R R", "Y Y Y"});
    // After two seconds the board itself is ready, so what holds the touches back is the intro.
    // Even the pause button does nothing yet.
    run(2);
    ASSERT_TRUE(board->isReady());
    trace({{0, 0}, {1, 0}, {2, 0}});
    release();
    tap(pauseButton());
    EXPECT_EQ(parts().goals.getMoves(), level.moves);
    EXPECT_FALSE(isOpen(Dialog::giveUp));
}

TEST_F(TurnChainTest, AMonsterThrowsOnItsTurnsAndToolsDoNotCount) {
    save(Config::POINT, 1010);
    // Both throws are due at every second turn, so they must come together after the second line.
    field({"hp = 90000, skill = { { id = 25, times = 2 }, { id = 36, times = 2 } }"});
    start(roomy);
    const auto covered = [this] {
        return cellsWhere([](const WidgetData& piece) { return piece.pang.has_value(); });
    };
    const auto pacMen = [this] {
        return cellsWhere(
            [](const WidgetData& piece) { return piece.eliminate.widgetID == WidgetKind::pacMan; });
    };

    playHint();
    // If the tool counted as a turn, it would be the second one and the throw would show here
    // already.
    useTool(Config::TOOL_BRUSH, {0, 0});
    EXPECT_TRUE(covered().empty());
    playHint();
    ASSERT_EQ(covered().size(), 1);
    ASSERT_EQ(pacMen().size(), 1);
    // Each list has one cell, so unequal lists mean that the two throws landed on different
    // pieces.
    EXPECT_NE(covered(), pacMen());
}

TEST_F(TurnChainTest, AChimneyThatTheMonsterThrowsIsLitAgainAfterAHit) {
    // The chief of level 90, who throws a chimney at every seventh line and takes no harm from red.
    level.monsterID = {10902};
    start(roomy);
    for (int line = 0; line < 7; ++line)
        playHint();
    const Cells thrown = cellsHolding(WidgetKind::chimney);
    ASSERT_EQ(thrown.size(), 1);
    // Refers to the cell and not to the piece in it, so the checks below also require the chimney
    // to stay where it is.
    const ElementData& chimney = *thrown.front();
    const int column = chimney.x - Grid::firstColumn;
    const int row = Grid::generationRow - 1 - chimney.y;
    // At least three rows away from the chimney: rows 0 to 2 use row 6, and the others use row 0.
    const int farRow = row < 3 ? 6 : 0;

    // A row next to the chimney, with the line placed to pass its column. At column 6 the clamp
    // gives 4, so the line covers columns 4 to 6.
    playRedLine(row == 0 ? 1 : row - 1, std::clamp(column - 1, 0, 4));
    EXPECT_TRUE(chimney.holds(WidgetKind::spentChimney));
    playRedLine(farRow, 0);
    EXPECT_TRUE(chimney.holds(WidgetKind::chimney));
    // The turn that lights the chimney again yields no sludge; the next line without a hit does.
    EXPECT_TRUE(cellsHolding(WidgetKind::sludge).empty());
    playRedLine(farRow, 0);
    const Cells sludge = cellsHolding(WidgetKind::sludge);
    ASSERT_EQ(sludge.size(), 1);
    // The greater of the two distances is at most 1, so a diagonal neighbour is allowed.
    EXPECT_LE(std::max(std::abs(sludge.front()->x - chimney.x), std::abs(sludge.front()->y - chimney.y)), 1);
}

TEST_F(TurnChainTest, TheTurnGoesOnAsTheNextMonsterDropsIn) {
    field({"hp = 50", "hp = 9000, skill = { { id = 25, times = 1 } }"});
    start(roomy);
    // Painted red after start(), so that the line is sure to exist and to reach the first
    // monster's 50 health.
    for (const int column : {0, 1, 2})
        board->dropGoods(cell(column, 0), goodsData().at(red));
    const Monster& next = *parts().monsters.all().at(1);
    std::optional<double> fallen;
    // Records the time of the fall. A turn that waited for the landing would finish it about 0.2 s
    // after the monster appears, well over the limit of 0.05.
    const Subscription listener =
        eventDispatcher().listen(BattleEvent::FALL_COMPLETE, [&] { fallen = scheduler().now(); });
    trace({{0, 0}, {1, 0}, {2, 0}});
    release();
    ASSERT_TRUE(runUntil([&] { return next.isVisible(); }));
    const double dropIn = scheduler().now();
    ASSERT_TRUE(runUntil([&] { return fallen.has_value(); }));
    EXPECT_LT(*fallen - dropIn, 0.05) << "it lands 0.2 s later";
    // The monster is still dropping in at this point, so its health bar must not show yet.
    EXPECT_FALSE(next.hpBar.isShowing());
    awaitTurn();
    EXPECT_EQ(board->findFault(), "");
}

TEST_F(TurnChainTest, FullGaugesDropTheirSkillsOnTheHighestPieces) {
    recruit({1061, 1121});
    start(roomy);
    for (const int colour : {2, 3})
        parts().petSkillInfo.setKillTypePercentage(SkillInfoLayer::Step::start, colour, 99);
    // Both gauges stand just short of full, and this one line is enough to set off both skills in
    // the same turn.
    playHint();

    const Cells skilled = cellsWhere([](const WidgetData& piece) { return piece.skill.has_value(); });
    ASSERT_EQ(skilled.size(), 2);
    for (const ElementData* at : skilled) {
        // In the grid y grows upward, so 7 is the top row. Each skill has to lie on a piece of its
        // own hero's colour, which is also the hero's key.
        EXPECT_EQ(at->y, 7);
        EXPECT_EQ(at->widget->skill->id, parts().pets.at(at->widget->eliminate.type)->data.skill);
        EXPECT_EQ(parts().petSkillInfo.getCharge(at->widget->eliminate.type), 0);
    }
}

TEST_F(TurnChainTest, WithNoCellForThrowsOrSkillsTheTurnGoesOn) {
    recruit({1061});
    field({"hp = 90000, skill = { { id = 25, times = 1 } }"});
    // Stars cover both rows of pieces, which leaves no place for a throw or a skill.
    start({"R R R", "* * *", "Y Y Y", "* * *"});
    parts().petSkillInfo.setKillTypePercentage(SkillInfoLayer::Step::start, 2, 99);
    // The end of a fall is announced directly, with no line played. The gauge is emptied although
    // its skill found no place, and the chain must not stall there.
    dipatchGlobalEvent(BattleEvent::FALL_COMPLETE);
    EXPECT_EQ(parts().petSkillInfo.getCharge(2), 0);
    EXPECT_TRUE(cellsWhere([](const WidgetData& piece) { return piece.skill || piece.isSealed(); }).empty());
}

TEST_F(TurnChainTest, ATapOnAHeroShowsTheCardsUntilTheNextTapOrAPause) {
    recruit({1061});
    start(roomy);
    const Vector2D hero = parts().pets.at(2)->getPosition() + Vector2D{0, 60};
    const SkillInfoLayer& cards = parts().petSkillInfo;
    tap(hero);
    EXPECT_TRUE(cards.isInfoVisible());
    tap(Vector2D{320, 200});
    EXPECT_FALSE(cards.isInfoVisible());
    tap(hero);
    // With the cards open, a tap on pause does both things at once: it hides them and opens the
    // dialog.
    tap(pauseButton());
    EXPECT_FALSE(cards.isInfoVisible());
    EXPECT_TRUE(isOpen(Dialog::giveUp));
}

TEST_F(TurnChainTest, TheSpriteWarnsOfTheLastFiveMovesOnce) {
    const auto isSpeaking = [] {
        return std::ranges::any_of(scene().eLayer.getChildren(), [](const Node* node) {
            return dynamic_cast<const SpeakElves*>(node) && node->isVisible();
        });
    };
    save(Config::POINT, 1010);
    // One line brings the six moves down to five, the number at which the warning comes.
    level.moves = 6;
    start(roomy);
    EXPECT_FALSE(isSpeaking());
    playHint();
    EXPECT_TRUE(isSpeaking());

    run(5);
    // The tool runs another turn without spending a move, so the count is five again and the
    // warning must not be repeated.
    useTool(Config::TOOL_BOMB, {0, 0});
    ASSERT_EQ(parts().goals.getMoves(), 5);
    EXPECT_FALSE(isSpeaking());
}

TEST_F(TurnChainTest, AContinueShufflesABoardWithoutALine) {
    level.moves = 0;
    // Three reds and three greens alternate, so there is no line now, but a shuffle can make one.
    enterBattle({"R G R G R G B"});
    ASSERT_TRUE(runUntil([] { return isOpen(Dialog::outOfMoves); }));
    run(popInSeconds);
    press("Button_1");
    awaitTurn();
    // The continue grants five moves on top of none, and the next turn may open only once the
    // board has a line.
    EXPECT_EQ(parts().goals.getMoves(), 5);
    EXPECT_FALSE(board->autoBubble.findPath().empty());
}

TEST_F(TurnChainTest, ABoardThatCanNeverHaveALineIsLostWithoutAnOfferOfMoves) {
    for (const int moves : {0, 10}) {
        level.moves = moves;
        // Two reds, two greens and one blue: no colour has three pieces, so no shuffle can help.
        // The blocks also keep the pieces in groups of two at most.
        enterBattle({"R G # R G # B"});
        ASSERT_TRUE(runUntil([] { return !tips().empty(); }));
        EXPECT_EQ(tips().front(), Language::No_Element_Can.text());
        // The message stays for a little over two seconds: at 2.1 the battle is still on, and by
        // 2.3 the failure scene has replaced it.
        run(2.1);
        EXPECT_TRUE(isOn(Scene::Battle));
        EXPECT_FALSE(isOpen(Dialog::outOfMoves));
        run(0.2);
        EXPECT_TRUE(isOn(Scene::CollectedFailure));
    }
}

} // namespace
} // namespace quillmora
