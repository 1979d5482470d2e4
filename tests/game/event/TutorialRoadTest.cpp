/*
 * Plays the game from a fresh start as an obedient newcomer, up to a given level, and checks each
 * hole of the tutorial on the way. Newcomer::playThrough() runs the loop: the tutorial is heeded
 * first, and when it asks for nothing, act() makes the simplest move that the scene or open dialog
 * offers. In battle the same heeding is hooked into the careful player as its interruption. What
 * the player met is gathered in waits, holes and teams, from which the second test takes the
 * places to quit at and the results to compare.
 */
#include "game/event/EventHandle.h"
#include "game/manager/Global.h"
#include "game/manager/RoleDataManager.h"
#include "game/view/battle/ElementLayer.h"
#include "game/view/battle/panel/ToolBarLayer.h"
#include "game/view/city/MapScroller.h"
#include "game/view/scene/BattleScene.h"
#include "platform/core/Text.h"
#include "platform/scene/Director.h"
#include "playtest/battle/CarefulPlayer.h"
#include "playtest/campaign/Pupil.h"
#include "support/GameTest.h"
#include "support/Hints.h"

namespace quillmora {
namespace {

using Positions = std::vector<std::string>;

// The cast is to a reference, so a call outside a battle throws std::bad_cast instead of returning
// something unusable.
const Battlefield& battle() {
    return dynamic_cast<const BattleScene&>(GameHarness::scene()).parts();
}

const ElementLayer& board() {
    return battle().elementLayer;
}

// Snaps any point in a cell to the bounds of that whole cell. windowPosition() gives the middle of
// the cell, so half the cell's size is taken off to reach its corner.
Rect cellAt(Vector2D point) {
    const Size cell{Config::Grid_MAX_Pix_Width, Config::Grid_MAX_Pix_Height};
    const MapCell place = Grid::pointAt(point - Grid::origin());
    return {board().windowPosition(place) - cell.center(), cell};
}

/// What the holes of these steps are there to show: children of the open dialog...
const std::map<std::string_view, std::vector<std::string_view>> shownInDialogs{
    {"city_1:3", {"pageView/page/chapter/Node_golas/Text_5", "pageView/page/chapter/Node_golas/Sprite_1"}},
    {"city_2:4", {"pageView/page/chapter/Node_golas/Text_5", "pageView/page/chapter/Node_golas/Sprite_1"}},
    {"city_1:5", {"Node_btn/Button_1"}},
    {"city_3:7", {"Button_1"}},
    {"city_5:7", {"Button_ok"}},
    {"hero_0:5", {"Button_1"}},
    {"hero_0:6", {"closeButton"}},
    {"reward_0:3", {"bg/Button_1"}},
};
/// ... those of the scene, found as the scripts find theirs...
const std::map<std::string_view, std::string_view> shownInScenes{
    {"city_3:4", "node_menu1_base+Button_1"},       {"city_5:3", "node_menu1_base+Button_4"},
    {"city_4:3", "node_rigth_base+Button_1"},       {"hero_0:8", "node_returnBtn_base+Button_1"},
    {"reward_0:5", "node_returnBtn_base+Button_1"}, {"battle_0:7", "node_moves_base+Sprite_1"},
};
/// ... and the tools.
const std::map<std::string_view, int> shownTools{{"battle_3:7", Config::TOOL_BRUSH},
                                                 {"battle_4:5", Config::TOOL_MAGIC_BALL},
                                                 {"battle_5:5", Config::TOOL_BOMB}};

/// What the hole of a step is there to show.
std::vector<Rect> framedThings(const std::string& step, Rect hole) {
    // The order of the cases matters: "battle_0:7" shows the moves counter and must be found in
    // shownInScenes before the prefix "battle_0:" takes it for a guided line. For a step that
    // nothing here names, the cell is derived from the hole itself, so the check is then merely
    // that the frame holds that cell as a whole.
    std::vector<Rect> things;
    if (shownInDialogs.contains(step)) {
        for (const std::string_view path : shownInDialogs.at(step))
            things.push_back(dialogManager().topDialog()->child(path).worldBounds());
    } else if (shownInScenes.contains(step)) {
        things.push_back(
            GameHarness::scene().GetChildByScene(split(shownInScenes.at(step), "+"))->worldBounds());
    } else if (shownTools.contains(step)) {
        things.push_back(battle().clsToolBar.buttonOf(shownTools.at(step)).worldBounds());
    } else if (step == "city_0:4") {
        const auto& buttons = GameHarness::scene().uiLayer.child<MapScroller>("DiyScroll").getAllButton();
        things.push_back(buttons.front().btn.child("Button_1").worldBounds());
    } else if (step == "hero_0:2") {
        things.push_back(
            GameHarness::scene().gLayer.child("pageView/page_2/item_1/Node_1/Button_1").worldBounds());
    } else if (step.starts_with("battle_0:") || step.starts_with("battle_1:") ||
               step.starts_with("battle_2:")) {
        // A guided line.
        for (const MapCell place : *board().guidePath())
            things.push_back(cellAt(board().windowPosition(place)));
    } else {
        // The piece to use a tool on.
        things.push_back(cellAt(hole.center()));
    }
    return things;
}

/// A new player who does as the tutorial says, and otherwise the least that leads to the next level.
class Newcomer : public GameHarness {
public:
    using GameHarness::GameHarness;

    // Ends once the saved point has passed the level: playThrough(1007) stops as soon as it is
    // 1008. Each round first lets 0.7 seconds pass, and does nothing more while scenes change or
    // just after quitting. The limit of 1000 rounds turns a player who is stuck into a failure
    // that names the scene and step. Errors logged on the way fail the test at the end.
    void playThrough(int levelId) {
        for (int acts = 0; sharedManager().readData(Config::POINT) <= levelId; ++acts) {
            ASSERT_LT(acts, 1000) << "stuck in " << sceneManager().currentSceneName() << " at " << position();
            run(0.7);
            if (director().isChangingScene() || quits(sceneManager().currentSceneName()))
                continue;
            if (!heedTutorial())
                act();
        }
        EXPECT_EQ(takeErrors(), Positions{});
    }

    /// Each step at which the tutorial has waited, and those of them that had a hole.
    Positions waits;
    Positions holes;
    /// The heroes of the last battle of each level, at whatever level of their own.
    std::map<int, std::string> teams;
    /// The player quits once, on first seeing the tutorial wait at this step or on first entering this
    /// scene.
    std::string quitsAt;
    /// Leaves a picture of each hole in build/<preset>/screens/.
    bool takesPictures = false;

private:
    // The wish is cleared before the restart, so that it comes true once and the player then gets
    // past the same place. After true the caller must leave at once, as whatever it held of the
    // scene is gone.
    bool quits(std::string_view here) {
        if (here != quitsAt)
            return false;
        quitsAt.clear();
        restart();
        return true;
    }

    static std::string position() {
        const EventHandle* tutorial = EventHandle::of(scene());
        return tutorial ? tutorial->position() : "";
    }

    // A step is met twice. At first sight it is noted and its hole inspected, and nothing is
    // tapped; true tells the caller to make no move of its own. On the next call the position is
    // already in waits, and followTutorial() does what the step asks. Quitting comes after the
    // note but before the inspection, so a step that is quit at is simply obeyed when it comes up
    // again.
    bool heedTutorial() {
        const std::string now = position();
        if (now.empty() || std::ranges::count(waits, now) > 0)
            return followTutorial(*this);
        waits.push_back(now);
        if (quits(now))
            return true;
        if (const auto hole = EventHandle::of(scene())->hole()) {
            holes.push_back(now);
            run(1);
            // As far as the finger bobs.
            std::vector<Rect> covers;
            for (int frame = 0; frame < 30; ++frame) {
                step();
                std::ranges::copy(hintCovers(*EventHandle::of(scene())), std::back_inserter(covers));
            }
            inspect(*hole, covers);
            if (takesPictures) {
                // Windows allows no colon in file names, so "city_0:4" becomes "city_0_4".
                std::string name = fmt::format("tutorial_{}_{}", now, stageWidth());
                std::ranges::replace(name, ':', '_');
                keepPicture(name);
            }
        }
        return true;
    }

    // The frame around the hole must lie in the window and enclose each thing it is there to show,
    // with the hint beside it. The covers were gathered over 30 frames, so a dialog's text has to
    // stay readable throughout the finger's movement.
    static void inspect(Rect hole, const std::vector<Rect>& covers) {
        SCOPED_TRACE(position());
        EXPECT_TRUE(isInWindow(frameOf(hole)));
        const std::vector<Rect> things = framedThings(position(), hole);
        Rect all = things.front();
        for (const Rect& thing : things) {
            EXPECT_TRUE(isInside(thing, frameOf(hole)));
            all = all.united(thing);
        }
        // Measured against the bounds of all things together, because with several of them the
        // middle may fall in a gap: a guided line that bends can leave its centre on no cell of
        // its own.
        EXPECT_TRUE(all.contains(hole.center()));
        expectHintClearOf(*EventHandle::of(scene()), {frameOf(hole)});
        // Nor what the dialog gives to read.
        if (const DialogBase* open = dialogManager().topDialog())
            expectTextClearOf(covers, *open);
    }

    // True while the heroes do not meet the condition of the next level, which is the one the
    // saved point names. City, hero room and dialogs all choose their move by this.
    static bool needsTraining() {
        const TollgateRow& next = tollgateData().at(sharedManager().readData(Config::POINT));
        return !roleDataManager().getRoleCondition(next.condition);
    }

    // An open dialog comes first, since it lies over the scene and would swallow a tap meant for
    // it. A scene without a case of its own, and the hero room once training is done, end in
    // leaveRoom().
    void act() {
        if (dialogManager().topDialog())
            actInDialog();
        else if (isOn(Scene::Drama))
            tap(Vector2D{300, 500});
        else if (isOn(Scene::City))
            tap(needsTraining() ? scene().uiLayer.child("menus/node_rigth_base.csb/Button_1")
                                : levelButton());
        else if (isOn(Scene::Battle))
            fight();
        else if (isOn(Scene::CollectedWin))
            tap(scene().gLayer.getChildren().front()->child("Node_7/Button_1"));
        else if (isOn(Scene::CollectedFailure))
            tap(scene().uiLayer.child("ReturnButton/Button_1"));
        else if (isOn(Scene::Pet) && needsTraining())
            tap(scene().gLayer.child("pageView/page_2/item_1/Node_1/Button_1"));
        else
            leaveRoom();
    }

    void actInDialog() {
        if (isOpen(Dialog::Embattle))
            press("Node_btn/Button_1");
        else if (isOpen(Dialog::showPet))
            press("bg/Button_1");
        else if (isOpen(Dialog::itemInfo))
            press("imgBg/closeButton");
        else if (isOpen(Dialog::tollgate) || (isOpen(Dialog::drowth) && needsTraining()))
            press("Button_1");
        else
            press("closeButton");
        // The tutorial lets a new hero make an entrance first.
        if (position() == "reward_0:2")
            run(2);
    }

    // The buttons are in the order of the levels, so a point of FIRST_POINT + 2 picks index 2. A
    // point without a button throws from at().
    static Node& levelButton() {
        const auto& buttons = scene().uiLayer.child<MapScroller>("DiyScroll").getAllButton();
        return buttons.at(sharedManager().readData(Config::POINT) - Config::FIRST_POINT)
            .btn.child("Button_1");
    }

    // Where there is no way back yet, a chest has to be opened first. The count goes on from one
    // room to the next and wraps after nine: counts 0 to 8 try chests 1 to 9, and 9 tries chest 1
    // again.
    void leaveRoom() {
        if (const Node& back = scene().pLayer.child("ReturnButton/Button_1"); back.isShowing())
            tap(back);
        else
            tap(scene().gLayer.child(fmt::format("layer1/chest_{}", 1 + chestsTried++ % 9)));
    }

    // The entry is emptied at the start, so that after a lost battle the next attempt replaces it.
    // Heroes are written down by the first role of their group, which stays the same as they gain
    // levels; types without a hero in the team are left out.
    void fight() {
        std::string& team = teams[global().selChapterId];
        team.clear();
        for (int type = 1; type <= Config::DATA_PETTYPE_COUNT; ++type)
            if (const OwnedRole* hero = roleDataManager().getEmbattled(type))
                team += fmt::format("{} ", firstRoleOf(hero->grop).id);
        CarefulPlayer player(*this);
        // The tutorial is asked first; the pause is considered only when it wants nothing. True
        // from either keeps the careful player from making a move just then.
        player.interruption = [this] { return heedTutorial() || pausesForThought(); };
        player.playToEnd();
    }

    /// Level 2 takes a breath between its two lessons.
    bool pausesForThought() {
        // One frame is run on each call, for otherwise no time would pass while the player holds
        // back and the step would never end.
        if (position() != "battle_1:8")
            return false;
        step();
        return true;
    }

    int chestsTried = 0;
};

// The holes have to come in exactly this order at both widths. A step whose target is missing is
// skipped with a line in the log, which is why the log is searched as well.
TEST(TutorialRoadTest, LeadsANewPlayerThroughTheFirstSevenLevels) {
    for (const double width : {640, 852}) {
        SCOPED_TRACE(width);
        Newcomer player({.width = width});
        player.takesPictures = true;
        player.playThrough(1007);
        EXPECT_EQ(player.holes,
                  split("city_0:4 city_1:3 city_1:5 battle_0:4 battle_0:7 reward_0:3 reward_0:5 "
                        "city_2:4 battle_1:5 battle_1:10 city_3:4 city_3:7 battle_2:5 "
                        "city_4:3 hero_0:2 hero_0:5 hero_0:6 hero_0:8 battle_3:4 battle_3:7 battle_3:11 "
                        "city_5:3 city_5:7 battle_4:5 battle_4:9 battle_5:5 battle_5:9",
                        " "));
        for (const std::string& line : player.logLines())
            EXPECT_EQ(line.find("is skipped"), std::string::npos) << line;

        // Read after a restart, so it is what was stored that counts. The numbers are of finished
        // scripts: battle 6 stands for battle_0 to battle_5.
        player.restart();
        EXPECT_EQ(sharedManager().readData(Config::Events),
                  (TutorialProgress{{"battle", 6}, {"city", 6}, {"hero", 1}, {"reward", 1}}));
    }
}

TEST(TutorialRoadTest, GoesOnToItsEndWhereverThePlayerQuits) {
    // A run without quitting supplies the places to quit at and the teams to expect. It happens
    // inside a function so that its game is torn down before the next one is set up; the pair
    // holds copies.
    auto [positions, teams] = [] {
        Newcomer player;
        player.playThrough(1007);
        return std::pair(player.waits, player.teams);
    }();
    // That of the last level holds what a chest drew at random.
    teams.erase(1007);
    // Before the first chest is opened, whose key the first win has saved.
    positions.emplace_back(Scene::CollectedWin.path);
    // Each place gets a whole new game, played from the start to the same end. An emptied quitsAt
    // proves that the player did quit there. A level that was never fought has an empty team,
    // which fails the comparison.
    for (const std::string& position : positions) {
        SCOPED_TRACE("quit at " + position);
        Newcomer player;
        player.quitsAt = position;
        player.playThrough(1007);
        EXPECT_TRUE(player.quitsAt.empty()) << "never got there";
        EXPECT_EQ(sharedManager().readData(Config::Events)["city"], 6);
        for (const auto& [levelId, team] : teams)
            EXPECT_EQ(player.teams[levelId], team) << levelId;
    }
}

} // namespace
} // namespace quillmora
