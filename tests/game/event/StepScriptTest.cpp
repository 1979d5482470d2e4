/*
 * Plays the scripts that ship with the game in real battles and in the city, in situations that a
 * player who simply obeys would not bring about: replays, pauses, very quick lines, tools put
 * back. A test enters a level with the saved point that makes its lesson due, lets
 * followTutorial() or the careful player do what is asked, and compares the tutorial's position,
 * hole and hint with the board. The fixture's board pointer belongs to the battle entered last.
 */
#include "game/event/EventHandle.h"
#include "game/manager/Global.h"
#include "game/manager/RoleDataManager.h"
#include "game/view/battle/ElementLayer.h"
#include "game/view/battle/panel/ToolBarLayer.h"
#include "game/view/comm/Role.h"
#include "game/view/comm/SpeakElves.h"
#include "platform/scene/TouchDispatcher.h"
#include "platform/ui/Text.h"
#include "playtest/battle/CarefulPlayer.h"
#include "playtest/campaign/Pupil.h"
#include "support/BattleTest.h"
#include "support/Hints.h"

namespace quillmora {
namespace {

// Types of pieces. The same number finds the piece in goodsData() and the hero of that colour in
// parts().pets.
constexpr int red = 2;
constexpr int blue = 4;
constexpr int redHero = 1061;
constexpr int kegId = 29;

/// The game's own scripts, off the straight road.
class StepScriptTest : public BattleTest {
protected:
    StepScriptTest() {
        showTutorials(true);
        recruit({redHero});
    }

    // The saved point decides whether the level is new to the player: enterLevel(1004) saves 1004,
    // so its lesson is due, while enterLevel(1004, 1005) saves 1005 and makes it a replay. The
    // board is fetched after the change of scene, since the old pointer would lead into the scene
    // that was left.
    void enterLevel(int levelId, int point = 0) {
        save(Config::POINT, std::max(levelId, point));
        global().selChapterId = levelId;
        enter(Scene::Battle, {levelId});
        board = &parts().elementLayer;
        awaitTurn();
    }

    static EventHandle& tutorial() { return *EventHandle::of(scene()); }
    static bool showsHint() { return tutorial().child("SpeakElves").isShowing(); }
    /// The lesson of level 2's second line: its hint, and a hole over the red hero.
    static bool showsTheRedHero() {
        // The hole over the hero is the last child of the stencil. The probe lies 80 above the
        // hero's position, on the body rather than at its foot.
        const Node& stencil = tutorial().child("mask").getChildren().front()->child("stencil");
        return showsHint() &&
               stencil.getChildren().back()->hitTest(parts().pets.at(red)->worldPosition() + Vector2D{0, 80});
    }
    // The grid looks cells up by coordinates counted from its own origin, hence the subtraction. A
    // hole that lies beside the grid throws with the tutorial's position instead of handing out a
    // null pointer.
    const ElementData& cellInHole() const {
        const Vector2D middle = tutorial().hole().value().center();
        if (const ElementData* cell = board->data.getElementByXY(middle - Grid::origin()))
            return *cell;
        throw Error("the hole of {} is on no cell", tutorial().position());
    }

    CarefulPlayer player{*this};
};

// Tries 100 numbers for each name, as a number without a script merely loads as an empty one. The
// total at the end keeps the test from passing on nothing, should the scripts not be found at all.
TEST_F(StepScriptTest, EveryHintFitsItsBubbleAndTheWindow) {
    auto& bubble = scene().eLayer.add<SpeakElves>();
    int scripts = 0;
    for (const char* name : {"battle", "city", "hero", "reward"}) {
        for (int number = 0; number < 100; ++number) {
            const StepScript script = loadStepScript(name, number);
            scripts += script.empty() ? 0 : 1;
            for (const Step& step : script) {
                EXPECT_FALSE(std::holds_alternative<step::Unknown>(step)) << name << number;
                const auto* hint = std::get_if<step::Hint>(&step);
                if (!hint)
                    continue;
                bubble.openHint(hint->text, stageSize().at(hint->anchor) + hint->offset, hint->width);
                run(0.6);
                const Rect box = bubble.child("imgbg").worldBounds();
                EXPECT_FALSE(bubble.child<Text>("imgbg/label").isCramped()) << hint->text;
                EXPECT_TRUE(box.left() >= 0 && box.right() <= stageWidth()) << hint->text;
            }
        }
    }
    EXPECT_EQ(scripts, 16);
}

// A point one beyond the level means that it has been won, so neither script, hole nor hint may
// appear.
TEST_F(StepScriptTest, AReplayShowsNothing) {
    for (const int levelId : {1001, 1002, 1003, 1004, 1005, 1006, 1014}) {
        enterLevel(levelId, levelId + 1);
        EXPECT_EQ(tutorial().position(), "") << levelId;
        EXPECT_FALSE(tutorial().hole() || showsHint()) << levelId;
    }
}

// The pause falls between the two lessons of the level and lasts 4 seconds, in which the tutorial
// must not put its mask over the pause dialog. Afterwards the first touch on the guided line still
// has to bring up the hero.
TEST_F(StepScriptTest, LevelTwoShowsTheHeroAtTheSecondLineEvenAfterAPause) {
    enterLevel(1002);
    player.playTurn();
    run(0.3);
    tap(pauseButton());
    run(4);
    EXPECT_FALSE(tutorial().hole());
    press("closeButton");
    awaitTurn();
    run(0.2);

    touch(TouchPhase::began, board->windowPosition(board->guidePath()->front()));
    run(1);
    EXPECT_TRUE(showsTheRedHero());
    // Its hint leaves the line and the hero in sight.
    const Rect hero =
        tutorial().child("mask").getChildren().front()->child("stencil").getChildren().back()->worldBounds();
    expectHintClearOf(tutorial(), {frameOf(tutorial().hole().value()), frameOf(hero, 0)});
}

TEST_F(StepScriptTest, LevelTwoShowsTheHeroEvenAfterALineThatWasDrawnBetweenTwoTicks) {
    enterLevel(1002);
    player.playTurn();
    awaitTurn();
    ASSERT_TRUE(runUntil([] { return tutorial().position() == "battle_1:10"; }));

    // The tutorial never sees this touch on the board, and waits for the next one.
    const std::vector<MapCell> guide = *board->guidePath();
    // These touches go straight to the dispatcher without any time run between them, so the line
    // is all but finished before the tutorial looks at the board again. The path was copied
    // beforehand, because its cells are needed once more after the line has been played.
    touchDispatcher().handle(TouchPhase::began, board->windowPosition(guide.front()));
    for (const MapCell place : guide)
        touchDispatcher().handle(TouchPhase::moved, board->windowPosition(place));
    touch(TouchPhase::ended, board->windowPosition(guide.back()));
    awaitTurn();
    EXPECT_EQ(tutorial().position(), "battle_1:10");
    EXPECT_FALSE(showsHint());

    // The same line again, where the mask lets touches through.
    for (const MapCell place : guide)
        board->dropGoods(*board->data.getDataByGridXY(place.x, place.y), goodsData().at(red));
    // Two ticks' time makes sure that at least one whole tick falls while the finger is down.
    touch(TouchPhase::began, board->windowPosition(guide.front()));
    run(2 * EventHandle::tickSeconds);
    EXPECT_TRUE(showsTheRedHero());
    EXPECT_EQ(tutorial().position(), "battle_1:13");
    for (const MapCell place : guide)
        touch(TouchPhase::moved, board->windowPosition(place));
    touch(TouchPhase::ended, board->windowPosition(guide.back()));
    run(2 * EventHandle::tickSeconds);
    EXPECT_EQ(tutorial().position(), "");
    EXPECT_FALSE(tutorial().hole());
}

// Each tool is picked up twice. In between it is dragged away from the piece, and the hole has to
// return from the piece to the tool's button.
TEST_F(StepScriptTest, AToolThatIsPutAwayIsPointedAtAgain) {
    const std::pair<int, int> lessons[] = {
        {1004, Config::TOOL_BRUSH}, {1005, Config::TOOL_MAGIC_BALL}, {1006, Config::TOOL_BOMB}};
    for (const auto& [levelId, tool] : lessons) {
        SCOPED_TRACE(levelId);
        enterLevel(levelId);
        // This level has one more step with a hole before its tool is due, so the tutorial is
        // followed once ahead of the rounds.
        if (levelId == 1004)
            followTutorial(*this);
        const Node& button = parts().clsToolBar.buttonOf(tool);
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(tutorial().hole().value().contains(button.worldPosition()));
            followTutorial(*this);
            // Each check reads as "if it is this level, then": the brush must be sent to a piece
            // with pang set, the magic ball to a blue one. For the bomb neither applies.
            EXPECT_TRUE(levelId != 1004 || cellInHole().widget->pang);
            EXPECT_TRUE(levelId != 1005 || cellInHole().widget->eliminate.type == blue);
            // Dragging from the piece to a place off it puts the tool away. The second round
            // leaves this out.
            if (round == 0)
                drag(tutorial().hole()->center(), {320, 1000});
            run(0.2);
        }
        // Left with the tool selected, which the next lesson must not take for its own.
    }
}

// Both widths are tried, as the hint has less room beside the hole on the narrow stage. The rest
// of the test goes on in the battle entered last, the one 640 wide.
TEST_F(StepScriptTest, LevelFourteenPointsAtTheKegThatItsGuidedLineSetsOff) {
    for (const double width : {852, 640}) {
        restart({.width = width});
        enterLevel(1014);
        run(1);
        expectHintClearOf(tutorial(), {frameOf(tutorial().hole().value())});
        keepPicture(fmt::format("tutorial_battle_13_4_{}", width));
    }
    // The reference is to the cell, not to the piece in it, so after the turn it can tell that the
    // keg is gone.
    const ElementData& keg = cellInHole();
    EXPECT_EQ(keg.widget->eliminate.widgetID, kegId);
    followTutorial(*this);
    EXPECT_TRUE(showsHint());
    player.playTurn();
    awaitTurn();
    EXPECT_FALSE(keg.holds(kegId));
    EXPECT_EQ(tutorial().position(), "");
    EXPECT_FALSE(showsHint());
}

// With six city scripts done, the seventh is due, but it must hold its hint back while the gift
// dialog is open. Once shown, the script counts as done, and the saved number goes from 6 to 7.
TEST_F(StepScriptTest, TheFarewellFollowsTheStarGift) {
    save(Config::POINT, 1007);
    save(Config::Events, {{"city", 6}});
    enter(Scene::City);
    open(Dialog::fristGiftStar);
    run(2);
    EXPECT_FALSE(showsHint());
    press("closeButton");
    run(0.5);
    EXPECT_TRUE(showsHint());
    EXPECT_EQ(saved(Config::Events)["city"], 7);
}

// The script due here would point at the sign-in button. It has to be saved as done without a
// hole, or the player would be held at a button with nothing left to collect.
TEST_F(StepScriptTest, APlayerWhoHasSignedInAlreadyIsNotSentThereAgain) {
    save(Config::POINT, 1003);
    save(Config::Events, {{"city", 3}});
    open(Dialog::sign);
    press("Button_1");
    enter(Scene::City);
    EXPECT_FALSE(tutorial().hole());
    EXPECT_EQ(saved(Config::Events)["city"], 4);
}

} // namespace
} // namespace quillmora
