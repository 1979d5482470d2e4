/*
 * Drives the dialog in which a player sees a level's goals, picks heroes and starts the battle.
 * The fixture saves the progress and has helpers that grant the heroes of a type, find a type's
 * column and pull it with a finger. The tests grant heroes before they open the dialog, and read
 * the choice back from roleDataManager() once the column has settled. A start takes time, so they
 * wait for the battle scene with runUntil().
 */
#include "game/const/Sound.h"
#include "game/data/TollgateData.h"
#include "game/manager/Global.h"
#include "game/manager/RoleDataManager.h"
#include "game/util/Display.h"
#include "game/view/scene/BattleScene.h"
#include "platform/animation/Armature.h"
#include "platform/render/Sprite.h"
#include "platform/scene/TouchDispatcher.h"
#include "platform/ui/PageView.h"
#include "platform/ui/Text.h"

#include "support/GameTest.h"
#include "support/Hints.h"
#include <array>
#include <cmath>
#include <utility>

namespace quillmora {
namespace {

// The type of a hero is also the number of his window, as in "window_1".
constexpr int purple = 1;
constexpr int red = 2;

class EmbattleDialogTest : public GameTest {
protected:
    // Makes 1004 the last open level: the tests below find 1005 locked. Fixed stage points in the
    // tests have offSetX() added to them.
    EmbattleDialogTest() : GameTest({.width = 852}) { save(Config::POINT, 1004); }

    /// The ids of the three heroes of the type, now owned, from the bottom row up.
    static std::vector<int> ownHeroes(int type) {
        std::vector<int> ids;
        // addRole() stands last in the condition, so it runs just for first-level rows of the
        // wanted type, and an id is listed only if the call reports success.
        for (const RoleRow& row : roleData())
            if (row.type == type && row.level == 1 && roleDataManager().addRole(row.id))
                ids.push_back(row.id);
        return ids;
    }
    static std::vector<int> ownPurpleHeroes() { return ownHeroes(purple); }
    static Node& reel(int type) { return dialog().child(fmt::format("window_{}/column/reel", type)); }
    static bool shows(std::string_view path) { return dialog().child(path).isShowing(); }
    // Needs a hero of the type in the line-up, because the result is dereferenced at once.
    static int fighter(int type = purple) { return roleDataManager().getEmbattled(type)->id; }

    /// Each number is one move of the finger, upwards; then it lifts and the column settles.
    void pull(int type, const std::vector<double>& rises) {
        Vector2D finger = reel(type).getParent()->worldBounds().center();
        touch(TouchPhase::began, finger);
        // The rises are relative and add up: {-50, -50, 1} leaves the finger 99 below its start.
        // An empty list makes a plain tap.
        for (const double rise : rises) {
            finger.y += rise;
            touch(TouchPhase::moved, finger);
        }
        touch(TouchPhase::ended, finger);
        run(0.4);
    }
};

TEST_F(EmbattleDialogTest, ThePageShowsTheLevelsGoalsWithTheMonstersFirst) {
    open(Dialog::Embattle, {1004});
    EXPECT_EQ(textAt("Text_title"), "4: cleaning up");
    EXPECT_EQ(textAt("Text_8"), "Choose a hero");
    EXPECT_EQ(textAt("Node_btn/Text_1"), "2");
    // The monster goal takes the first slot and is drawn at 0.8, which moves the target on to the
    // second slot at full size. Level 1001 below has no monster and shows its target in the first
    // slot.
    EXPECT_EQ(dialog().child<Sprite>("pageView/page/chapter/Node_golas/Sprite_1").getPictureName(),
              "ui/icon_monster.png");
    EXPECT_EQ(textAt("pageView/page/chapter/Node_golas/Text_1"), "3");
    EXPECT_EQ(textAt("pageView/page/chapter/Node_golas/Text_2"), "20");
    EXPECT_EQ(textAt("pageView/page/chapter/Node_golas/Text_4"), "14");
    EXPECT_FALSE(shows("pageView/page/chapter/Node_golas/Sprite_3"));
    EXPECT_FALSE(shows("pageView/page/chapter/Node_golas/Text_3"));
    EXPECT_EQ(dialog().child("pageView/page/chapter/Node_golas/Sprite_1").getScale(), 0.8);
    EXPECT_EQ(dialog().child("pageView/page/chapter/Node_golas/Sprite_2").getScale(), 1);
}

TEST_F(EmbattleDialogTest, TheLevelIsTheOnePageOfAPanelThatTheStartLocks) {
    open(Dialog::Embattle, {1003});
    auto& view = dialog().child<PageView>("pageView");
    EXPECT_EQ(view.getContentSize(), (Size{514, 250}));
    EXPECT_EQ(view.getPosition() - dialog().getContentSize().center(), (Vector2D{-256, 160}));
    EXPECT_EQ(view.getLocalZOrder(), 0);
    EXPECT_TRUE(view.isTouchEnabled());
    ASSERT_EQ(view.pageCount(), 1);
    EXPECT_EQ(view.child("page").getContentSize(), (Size{512, 250}));
    // The panel clips its page, so all that the page shows must lie inside it.
    const Node& goals = view.child("page/chapter/Node_golas");
    for (const Node* part : goals.getChildren())
        EXPECT_TRUE(isInside(part->worldBounds(), view.worldBounds())) << part->getName();

    const Rect page = view.child("page").worldBounds();
    // The drag of 300 covers more than half of the page's width of 512. With no second page to go
    // to, the page must come back to exactly where it was.
    drag(page.center(), page.center() - Vector2D{300, 0});
    run(1);
    EXPECT_EQ(view.getCurPageIndex(), 0);
    EXPECT_EQ(view.child("page").worldBounds(), page);

    press("Node_btn/Button_1");
    EXPECT_FALSE(view.isTouchEnabled());
}

TEST_F(EmbattleDialogTest, AGoalStaysInItsOwnSlotHoweverFewTheGoalsAre) {
    // A second copy of the layout, which the dialog has not touched, gives the original place of
    // each slot.
    const auto layout = display::createUI("node_chapter_page.csb");
    // Level 1 has a single target and no monster.
    open(Dialog::Embattle, {1001});
    for (const char* part : {"Sprite_1", "Text_1"})
        EXPECT_EQ(dialog().child("pageView/page/chapter/Node_golas").child(part).getPosition(),
                  layout->child("Node_golas").child(part).getPosition())
            << part;
    EXPECT_EQ(dialog().child("pageView/page/chapter/Node_golas/Sprite_1").getScale(), 1);
    EXPECT_FALSE(shows("pageView/page/chapter/Node_golas/Sprite_2"));
}

TEST_F(EmbattleDialogTest, EveryLevelsNameAndGoalsFit) {
    for (const TollgateRow& level : tollgateData()) {
        // Without the tween the dialog can be read and closed at once, so the loop over the levels
        // needs no time to pass.
        dialogManager().open(Dialog::Embattle, {.Id = level.id, .isTween = false});
        EXPECT_FALSE(dialog().child<Text>("Text_title").isCramped()) << level.pointName;
        for (const char* count : {"Text_1", "Text_2", "Text_3"})
            EXPECT_FALSE(dialog().child("pageView/page/chapter/Node_golas").child<Text>(count).isCramped())
                << level.id;
        dialog().close();
    }
}

TEST_F(EmbattleDialogTest, OnlyALockedOrJustOpenedLevelIsTintedAndTheMarkIsAlwaysCleared) {
    // The mark counts only for the level it names: 1003 stays plain under a mark for 1004, while
    // 1004 is tinted and still shows its goals. The locked 1005 is tinted without a mark and hides
    // its goals. The mark is back at 0 in each case, even when it named another level.
    const struct {
        int level;
        int justOpened;
        bool isTinted;
        bool showsGoals;
    } cases[] = {
        {1003, 1004, false, true}, {1004, 1004, true, true}, {1004, 0, false, true}, {1005, 0, true, false}};
    for (const auto& [level, justOpened, isTinted, showsGoals] : cases) {
        SCOPED_TRACE(fmt::format("level {}, mark {}", level, justOpened));
        global().OPEN_LOCK_ID = justOpened;
        open(Dialog::Embattle, {level});
        // A default Rgba{} stands for a picture without tint.
        EXPECT_EQ(dialog().child("pageView/page/chapter/Sprite_bg").getColor() != Rgba{}, isTinted);
        EXPECT_EQ(shows("pageView/page/chapter/Node_golas"), showsGoals);
        EXPECT_EQ(global().OPEN_LOCK_ID, 0);
        press("closeButton");
        ASSERT_FALSE(isOpen(Dialog::Embattle));
    }
}

TEST_F(EmbattleDialogTest, ExactlyEnoughStaminaStartsOnceAndCannotBeCalledOff) {
    const int cost = tollgateData().at(1003).power;
    // Leaves no power to spare, so the start must accept a balance equal to the cost.
    save(Config::POWER, cost);
    open(Dialog::Embattle, {1003});
    press("Node_btn/Button_1");
    // The second press and the close button both come while the start is under way, and neither
    // may have an effect; the click sound is counted below to prove a single start.
    press("Node_btn/Button_1");
    press("closeButton");
    EXPECT_TRUE(isOpen(Dialog::Embattle));

    ASSERT_TRUE(runUntil([] { return isOn(Scene::Battle); }, 2));
    EXPECT_EQ(dynamic_cast<BattleScene&>(scene()).parts().tollgate.id, 1003);
    EXPECT_EQ(speaker().timesPlayed(Sound::SOUND_UI_READY_CLICK), 1);
    // The cost has not been taken from the save by the time the battle scene is on.
    EXPECT_EQ(saved(Config::POWER), cost);
}

TEST_F(EmbattleDialogTest, TheBoltFliesFromTheStaminaBarToTheButtonsIcon) {
    open(Dialog::Embattle, {1003});
    const Vector2D end{offSetX() + 290, 135};
    EXPECT_EQ(dialog().child("Node_btn/Image_2").worldPosition(), end);

    press("Node_btn/Button_1");
    // The weak reference turns empty when the bolt is removed, and that is what ends the loop
    // below.
    const Weak<Node> bolt(*scene().eLayer.getChildren().back());
    EXPECT_NEAR(bolt->getPosition().x, 50, 0.01);
    EXPECT_NEAR(bolt->getPosition().y, stageHeight() - 60, 5);
    // It is removed on arrival, so its last step is seen heading for the end and not yet there.
    Vector2D before;
    Vector2D last;
    while (bolt) {
        // exchange() stores the new position and hands back the one before, so after the removal
        // the two variables hold the bolt's last two positions.
        before = std::exchange(last, bolt->getPosition());
        step();
    }
    const Vector2D lastStep = last - before;
    const Vector2D rest = end - last;
    // The way still to go must point the same way as the last step, and by the next check be no
    // longer than one and a half such steps. Together they show that the bolt was heading for the
    // icon and vanished on reaching it.
    EXPECT_NEAR(std::atan2(rest.y, rest.x), std::atan2(lastStep.y, lastStep.x), 0.02);
    EXPECT_LT(rest.getLength(), lastStep.getLength() * 1.5);
}

TEST_F(EmbattleDialogTest, TheLevelThatStartsIsTheChosenOneWhateverWasTappedLast) {
    open(Dialog::Embattle, {1003});
    // Imitates a tap on another level after the dialog has opened. The start has to write back the
    // id that the dialog was opened with.
    global().selChapterId = 1004;
    press("Node_btn/Button_1");
    ASSERT_TRUE(runUntil([] { return isOn(Scene::Battle); }, 2));
    EXPECT_EQ(global().selChapterId, 1003);
}

TEST_F(EmbattleDialogTest, ALackOfStaminaIsToldBeforeALock) {
    open(Dialog::Embattle, {1005});
    press("Node_btn/Button_1");
    EXPECT_EQ(tips(), std::vector<std::string>{"Checkpoint was not yet open"});

    // One below the cost, so both obstacles now apply, and the power dialog has to come up instead
    // of a second message about the lock.
    save(Config::POWER, tollgateData().at(1005).power - 1);
    press("Node_btn/Button_1");
    run(2);
    EXPECT_TRUE(isOpen(Dialog::power));
    EXPECT_TRUE(isOpen(Dialog::Embattle));
}

TEST_F(EmbattleDialogTest, AReleaseGoesToTheNextRowInTheDirectionOfTheLastMove) {
    const std::vector<int> heroes = ownPurpleHeroes();
    open(Dialog::Embattle, {1004});
    // Rows count from 1 at the bottom, and pulling down brings up the next higher one. The steps
    // build on each other, each starting from the row where the last one ended. In "a change of
    // mind" the column goes 100 down from row 2 and then 1 up; the last move decides, so it
    // returns to row 2. The long pulls of 80 moves of 2, 160 in all, stop at the end rows.
    const struct {
        const char* name;
        std::vector<double> rises;
        int row;
    } steps[] = {{"a tap", {}, 1},
                 {"up from the first", {40}, 1},
                 {"the least move down", {-1}, 2},
                 {"a change of mind", {-50, -50, 1}, 2},
                 {"there and back", {-1, 1}, 2},
                 {"far past the last", std::vector(80, -2.0), 3},
                 {"one up", {1}, 2},
                 {"far past the first", std::vector(80, 2.0), 1}};
    int rowBefore = 1;
    for (const auto& [name, rises, row] : steps) {
        SCOPED_TRACE(name);
        speaker().takeEffects();
        pull(purple, rises);
        EXPECT_EQ(fighter(), heroes.at(row - 1));
        // exchange() returns the former row while storing the new one, so the sound is expected
        // just when the row has changed, and not after "a tap" or "there and back".
        EXPECT_EQ(speaker().timesPlayed(Sound::SOUND_UI_READY_CHOSE), row != std::exchange(rowBefore, row));
        // On row 3 page_last_1 is hidden and on row 1 page_next_1; on row 2 both show.
        EXPECT_EQ(shows("Node_page/page_last_1"), row < 3);
        EXPECT_EQ(shows("Node_page/page_next_1"), row > 1);
        // A tap leaves the pieces following the column until it next comes to rest.
        for (int item = 1; item <= 3 && !rises.empty(); ++item)
            EXPECT_EQ(reel(purple).child(fmt::format("item_{}/rolePhoto/skill", item)).getOpacity(),
                      item == row ? 231 : 0);
    }
}

TEST_F(EmbattleDialogTest, ATouchedHeroIsDescribedAndAFastMouseDoesNotRaceItsColumn) {
    const std::vector<int> heroes = ownPurpleHeroes();
    open(Dialog::Embattle, {1004});
    Vector2D pointer = dialog().child("window_1").worldBounds().center();
    touch(TouchPhase::began, pointer);
    EXPECT_TRUE(shows("Node_des"));
    EXPECT_EQ(textAt("Node_des/Text_des"), "Lich - Grade:1 - ATK:90");
    for (int report = 1; report <= 80; ++report) {
        --pointer.y;
        // Eight reports of 1 point each arrive between two steps, so the 80 take ten steps.
        // However dense the reports, the column may end only one row further, on the second hero.
        touchDispatcher().handle(TouchPhase::moved, pointer);
        if (report % 8 == 0)
            step();
    }
    touch(TouchPhase::ended, pointer);
    run(0.4);
    EXPECT_EQ(fighter(), heroes.at(1));
}

TEST_F(EmbattleDialogTest, TheChosenHeroIsDescribedAndStillStandsInTheWindowAfterARestart) {
    const RoleRow second = roleData().at(ownPurpleHeroes().at(1));
    open(Dialog::Embattle, {1001});
    pull(purple, {-10});
    EXPECT_TRUE(shows("Node_des"));
    EXPECT_EQ(textAt("Node_des/Text_des"), fmt::format("{} - Grade:1 - ATK:{}", second.name, second.attack));

    // The choice has to come from the save now, as the game has been started afresh.
    restart();
    enterBlankScene();
    open(Dialog::Embattle, {1001});
    EXPECT_EQ(fighter(), second.id);
    // The stored choice alone is not enough: the column must also open with its second item level
    // with the window's centre.
    EXPECT_NEAR(reel(purple).child("item_2").worldBounds().center().y,
                dialog().child("window_1").worldBounds().center().y, 0.01);
}

TEST_F(EmbattleDialogTest, TheColumnsTakeTheirTouchesInBandsOfTheirOwn) {
    const int blue = 5;
    const std::vector<int> purples = ownPurpleHeroes();
    const std::vector<int> reds = ownHeroes(red);
    const std::vector<int> blues = ownHeroes(blue);
    open(Dialog::Embattle, {1004});
    // The bands are 100 wide side by side, and the columns 107 apart.
    const struct {
        const char* name;
        Vector2D point;
        // The rows of the purple, red and blue columns after the case. They carry over from case
        // to case, so a touch outside the bands repeats the figures of the case before.
        std::array<int, 3> rows;
    } cases[] = {{"below the first column's window", {165, 300}, {2, 1, 1}},
                 {"on the first column's right edge", {262, 500}, {2, 2, 1}},
                 {"above the bands", {220, 615}, {2, 2, 1}},
                 {"on the last column's right edge", {665, 500}, {2, 2, 1}},
                 {"in the last band", {655, 500}, {2, 2, 2}}};
    // An x of 262 is still on the first column but already in the second band, so red moves. 665
    // lies on the last column's edge yet beyond the last band, and moves nothing, while 655 is
    // inside it and moves blue.
    for (const auto& [name, point, rows] : cases) {
        SCOPED_TRACE(name);
        const Vector2D finger = point + Vector2D{offSetX(), 0};
        touch(TouchPhase::began, finger);
        // A single point downwards is enough to take the touched column one row on.
        touch(TouchPhase::moved, finger - Vector2D{0, 1});
        touch(TouchPhase::ended, finger - Vector2D{0, 1});
        run(0.4);
        EXPECT_EQ(fighter(purple), purples.at(rows[0] - 1));
        EXPECT_EQ(fighter(red), reds.at(rows[1] - 1));
        EXPECT_EQ(fighter(blue), blues.at(rows[2] - 1));
    }
}

TEST_F(EmbattleDialogTest, AColumnWithoutHeroesOnlyRattlesItsLock) {
    open(Dialog::Embattle, {1001});
    // No red hero has been granted, so the column holds its lock; the place is noted to show that
    // the pull does not shift it.
    const Vector2D rest = reel(red).getPosition();
    EXPECT_FALSE(reel(red).child<Armature>("lock").isPlaying());
    pull(red, {-30});
    // pull() has already let 0.4 s go by, so the rattle must outlast that time.
    EXPECT_TRUE(reel(red).child<Armature>("lock").isPlaying());
    EXPECT_EQ(reel(red).getPosition(), rest);
    EXPECT_FALSE(shows("Node_des"));
}

} // namespace
} // namespace quillmora
