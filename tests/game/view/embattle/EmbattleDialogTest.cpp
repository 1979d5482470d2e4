#include "game/const/Sound.h"
#include "game/data/TollgateData.h"
#include "game/manager/Global.h"
#include "game/manager/RoleDataManager.h"
#include "game/view/scene/BattleScene.h"
#include "platform/animation/Armature.h"
#include "platform/render/Sprite.h"
#include "platform/scene/TouchDispatcher.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

namespace quillmora {
namespace {

constexpr int purple = 1;
constexpr int red = 2;

class EmbattleDialogTest : public GameTest {
protected:
    EmbattleDialogTest() : GameTest({.width = 852}) { save(Config::POINT, 1004); }

    /// The ids of the three purple heroes, now owned, from the bottom row up.
    static std::vector<int> ownPurpleHeroes() {
        std::vector<int> ids;
        for (const RoleRow& row : roleData())
            if (row.type == purple && row.level == 1 && roleDataManager().addRole(row.id))
                ids.push_back(row.id);
        return ids;
    }
    static Node& reel(int type) { return dialog().child(fmt::format("window_{}/column/reel", type)); }
    static bool shows(std::string_view path) { return dialog().child(path).isShowing(); }
    static int fighter() { return roleDataManager().getEmbattled(purple)->id; }

    /// Each number is one move of the finger, upwards; then it lifts and the column settles.
    void pull(int type, const std::vector<double>& rises) {
        Vector2D finger = reel(type).getParent()->worldBounds().center();
        touch(TouchPhase::began, finger);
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
    EXPECT_EQ(dialog().child<Sprite>("pageView/page/Node_golas/Sprite_1").getPictureName(),
              "ui/icon_monster.png");
    EXPECT_EQ(textAt("pageView/page/Node_golas/Text_1"), "3");
    EXPECT_EQ(textAt("pageView/page/Node_golas/Text_2"), "20");
    EXPECT_EQ(textAt("pageView/page/Node_golas/Text_4"), "14");
    EXPECT_FALSE(shows("pageView/page/Node_golas/Sprite_3"));
    EXPECT_FALSE(shows("pageView/page/Node_golas/Text_3"));
}

TEST_F(EmbattleDialogTest, EveryLevelsNameAndGoalsFit) {
    for (const TollgateRow& level : tollgateData()) {
        dialogManager().open(Dialog::Embattle, {.Id = level.id, .isTween = false});
        EXPECT_FALSE(dialog().child<Text>("Text_title").isCramped()) << level.pointName;
        for (const char* count : {"Text_1", "Text_2", "Text_3"})
            EXPECT_FALSE(dialog().child("pageView/page/Node_golas").child<Text>(count).isCramped())
                << level.id;
        dialog().close();
    }
}

TEST_F(EmbattleDialogTest, OnlyALockedOrJustOpenedLevelIsTintedAndTheMarkIsAlwaysCleared) {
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
        EXPECT_EQ(dialog().child("pageView/page/Sprite_bg").getColor() != Rgba{}, isTinted);
        EXPECT_EQ(shows("pageView/page/Node_golas"), showsGoals);
        EXPECT_EQ(global().OPEN_LOCK_ID, 0);
        press("closeButton");
        ASSERT_FALSE(isOpen(Dialog::Embattle));
    }
}

TEST_F(EmbattleDialogTest, ExactlyEnoughStaminaStartsOnceAndCannotBeCalledOff) {
    const int cost = tollgateData().at(1003).power;
    save(Config::POWER, cost);
    open(Dialog::Embattle, {1003});
    press("Node_btn/Button_1");
    press("Node_btn/Button_1");
    press("closeButton");
    EXPECT_TRUE(isOpen(Dialog::Embattle));

    ASSERT_TRUE(runUntil([] { return isOn(Scene::Battle); }, 2));
    EXPECT_EQ(dynamic_cast<BattleScene&>(scene()).parts().tollgate.id, 1003);
    EXPECT_EQ(speaker().timesPlayed(Sound::SOUND_UI_READY_CLICK), 1);
    EXPECT_EQ(saved(Config::POWER), cost);
}

TEST_F(EmbattleDialogTest, TheLevelThatStartsIsTheChosenOneWhateverWasTappedLast) {
    open(Dialog::Embattle, {1003});
    global().selChapterId = 1004;
    press("Node_btn/Button_1");
    ASSERT_TRUE(runUntil([] { return isOn(Scene::Battle); }, 2));
    EXPECT_EQ(global().selChapterId, 1003);
}

TEST_F(EmbattleDialogTest, ALackOfStaminaIsToldBeforeALock) {
    open(Dialog::Embattle, {1005});
    press("Node_btn/Button_1");
    EXPECT_EQ(tips(), std::vector<std::string>{"Checkpoint was not yet open"});

    save(Config::POWER, tollgateData().at(1005).power - 1);
    press("Node_btn/Button_1");
    run(2);
    EXPECT_TRUE(isOpen(Dialog::power));
    EXPECT_TRUE(isOpen(Dialog::Embattle));
}

TEST_F(EmbattleDialogTest, AReleaseGoesToTheNextRowInTheDirectionOfTheLastMove) {
    const std::vector<int> heroes = ownPurpleHeroes();
    open(Dialog::Embattle, {1004});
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
        EXPECT_EQ(speaker().timesPlayed(Sound::SOUND_UI_READY_CHOSE), row != std::exchange(rowBefore, row));
        EXPECT_EQ(shows("Node_page/page_last_1"), row < 3);
        EXPECT_EQ(shows("Node_page/page_next_1"), row > 1);
        for (int item = 1; item <= 3; ++item)
            EXPECT_EQ(reel(purple).child(fmt::format("item_{}/skill", item)).getOpacity(),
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

    restart();
    enterBlankScene();
    open(Dialog::Embattle, {1001});
    EXPECT_EQ(fighter(), second.id);
    EXPECT_NEAR(reel(purple).child("item_2").worldBounds().center().y,
                dialog().child("window_1").worldBounds().center().y, 0.01);
}

TEST_F(EmbattleDialogTest, AColumnWithoutHeroesOnlyRattlesItsLock) {
    open(Dialog::Embattle, {1001});
    const Vector2D rest = reel(red).getPosition();
    EXPECT_FALSE(reel(red).child<Armature>("lock").isPlaying());
    pull(red, {-30});
    EXPECT_TRUE(reel(red).child<Armature>("lock").isPlaying());
    EXPECT_EQ(reel(red).getPosition(), rest);
    EXPECT_FALSE(shows("Node_des"));
}

} // namespace
} // namespace quillmora
