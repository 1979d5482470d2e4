/*
 * Exercises the hero pages and the cards opened from them: raising a hero with runes or diamonds,
 * buying one, and the tabs, badges and counters that follow. Each test grants heroes and runes,
 * enters the scene, presses a slot and works on the topmost dialog. A hero's id changes with its
 * level, as 1004 becomes 1005, so ownership of an id proves a level. Restarts before the last
 * checks make sure that the save, and not just the screen, has changed.
 */
#include "game/const/Color.h"
#include "game/const/Event.h"
#include "game/const/Sound.h"
#include "game/manager/Global.h"
#include "game/manager/RoleDataManager.h"
#include "game/util/LabelStyle.h"
#include "game/view/comm/Role.h"
#include "platform/ui/Button.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "sdk/DPayCenter.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <optional>

namespace quillmora {
namespace {

class PetSceneTest : public GameTest {
protected:
    void enterWith(const std::vector<int>& heroes, int yellow = 0, int blue = 0) {
        for (const int id : heroes)
            roleDataManager().addRole(id);
        save(Config::YELLOW, yellow);
        save(Config::BLUE, blue);
        enter(Scene::Pet);
    }

    template <class T = Node>
    static T& slot(int type, int pos, const std::string& part) {
        return scene().gLayer.child<T>(fmt::format("pageView/page_{}/item_{}/{}", type, pos, part));
    }
    static Node& tab(int type) { return scene().uiLayer.child(fmt::format("menu/tab_{}", type)); }
    // Gives an empty text when the badge is hidden, so comparing with "" checks that there is
    // none.
    static std::string badge(int type) {
        // Both looks of a tab wear the badge.
        const Text& label = tab(type).child<Text>("normal/sprite/label");
        const Text& selected = tab(type).child<Text>("selected/sprite/label");
        EXPECT_EQ(label.getParent()->isVisible(), selected.getParent()->isVisible());
        EXPECT_EQ(label.getString(), selected.getString());
        return label.getParent()->isVisible() ? label.getString() : "";
    }
    static std::string counter(const char* path) { return scene().uiLayer.child<Text>(path).getString(); }
    static bool owns(int id) { return roleDataManager().hasCacheRoleDataByID(id); }

    void pressSlot(int type, int pos, const std::string& part = "Node_1/Button_1") {
        tap(slot(type, pos, part));
        // The card needs this time to open before its buttons are pressed.
        run(popInSeconds);
    }

    /// Giving the label the common look once more changes no pixel of the screen.
    bool wearsCommonLook(Label& label) {
        // The label is changed by the check itself, so a second call for the same label would
        // prove nothing.
        const Bitmap before = render();
        Color::setLableShadow(label);
        return render().pixels == before.pixels;
    }
};

TEST_F(PetSceneTest, OpensOnTheFirstTypeWithAHeroAndTurnsByTabOrSwipe) {
    const auto expectPage = [this](int type, int cameFrom) {
        run(1.5);
        EXPECT_NEAR(slot(type, 3, "role").worldPosition().x, stageWidth() / 2 - 165, 1);
        EXPECT_EQ(scene().bgLayer.child("layerColor/imgBg1").getColor(), Color::BgColor2(type));
        // The second background keeps the colour of the page passed last, not of the one where the
        // turn began: from 4 to 1 it ends with the colour of 2.
        EXPECT_EQ(scene().bgLayer.child("layerColor/imgBg2").getColor(), Color::BgColor2(cameFrom));
        for (int other = 1; other <= 5; ++other)
            EXPECT_EQ(tab(other).child("selected").isVisible(), other == type) << other;
    };
    enterWith({1181, 1241});
    expectPage(4, 3);
    // Page 4 is already open, so this tap makes no slide sound; the two counted below come from
    // the tab and the swipe.
    tap(tab(4));
    tap(tab(1));
    expectPage(1, 2);
    drag({500, 690}, {160, 690});
    expectPage(2, 1);
    EXPECT_EQ(speaker().timesPlayed(Sound::SOUND_UI_HERO_SLIDE), 2);
    EXPECT_EQ(dialogManager().topDialog(), nullptr);
}

TEST_F(PetSceneTest, TheSlotsAndTabsStandOnTheirPoints) {
    enterWith({});
    const Vector2D slots[] = {
        {stageWidth() / 2 - 165, 670}, {stageWidth() / 2 + 165, 670}, {stageWidth() / 2 - 165, 330}};
    for (int pos = 1; pos <= 3; ++pos)
        EXPECT_EQ(scene().gLayer.child(fmt::format("pageView/page_1/item_{}", pos)).worldPosition(),
                  slots[pos - 1])
            << pos;
    for (int type = 1; type <= 5; ++type) {
        const Node& item = tab(type).child("normal");
        // The points are centres 90 apart, and 40 is half a tab's width: tab 3 starts at 330 plus
        // the stage's offset.
        EXPECT_EQ(item.worldBounds(), (Rect{{(type - 1) * 90 + 190 + offSetX() - 40, 105}, {80, 80}}))
            << type;
        EXPECT_EQ(item.child<Sprite>("sprite").getPictureName(), "ui/ui_bottom_steps01.png");
    }
}

TEST_F(PetSceneTest, EachCardStandsItsHeroAndItsLevelUpWhereTheyBelongFromItsMiddle) {
    struct Case {
        DialogName<HeroParam> card;
        const char* stand;
        Vector2D fromMiddle;
        std::optional<int> z;
    };
    const RoleRow& hero = roleData().at(1004);
    enterWith({hero.id}, hero.yellow, hero.blue);
    open(Dialog::drowth, {.id = hero.id});
    // The level-up has to come first, because it puts the effect into nodeEffect. The runes saved
    // above are exactly its price.
    press("Button_1");
    open(Dialog::petInfo, {.id = hero.upgradeID});
    for (const auto& [card, stand, fromMiddle, z] :
         {Case{Dialog::petInfo, "nodePetLoc", {5, 30}, {}}, Case{Dialog::drowth, "nodePetLoc", {25, 30}, 101},
          Case{Dialog::drowth, "nodeEffect", {25, -15}, 100}}) {
        const DialogBase& dialog = *dialogManager().getDialogByName(card.path);
        const Node& place = dialog.child(stand);
        ASSERT_EQ(place.getChildren().size(), 1) << stand;
        EXPECT_EQ(place.convertToWS(*place.getChildren()[0]) - dialog.worldBounds().center(), fromMiddle)
            << stand;
        // The information card sets no expected order. On the growth card the hero, at 101, must
        // stand in front of the effect, at 100.
        if (z) {
            EXPECT_EQ(place.getLocalZOrder(), *z) << stand;
        }
    }
    const DialogBase& growth = *dialogManager().getDialogByName(Dialog::drowth.path);
    EXPECT_EQ(growth.child("nodeEffect").getChildren()[0]->getScale(), 3);
}

TEST_F(PetSceneTest, TheTutorialsMarkersLieOnTheirButtons) {
    enterWith({1061});
    const std::vector<std::string> path{"node_colorbg_base", "Node_1"};
    // The marker's point is not the button's middle, so the tap adds the offset and must still hit
    // the button beneath.
    tap(scene().GetChildByScene(path)->worldPosition() + Vector2D{65, 39});
    run(popInSeconds);
    ASSERT_TRUE(isOpen(Dialog::drowth));
    tap(dialog().child("Node_72").worldPosition() + Vector2D{50, 50});
    EXPECT_FALSE(isOpen(Dialog::drowth));
}

TEST_F(PetSceneTest, RunesBuyLevelAfterLevelUntilTheyAreGone) {
    const RoleRow& fifth = roleData().at(1005);
    // Exactly enough for two levels, 1004 to 1005 to 1006: both counters end at 0, which also
    // shows that the first step costs no blue runes.
    enterWith({1004, 1021, 1080}, roleData().at(1004).yellow + fifth.yellow, fifth.blue);
    EXPECT_EQ(badge(1), "2");
    EXPECT_EQ(badge(2), "") << "level 20 is the last";
    pressSlot(1, 1);
    EXPECT_FALSE(dialog().child("icon_2").isVisible());
    press("Button_1");
    run(1.1);
    EXPECT_EQ(tips(), (std::vector<std::string>{"Upgrade", fmt::format("ATK+{}", fifth.attack - 135),
                                                "SkillUpgrade"}));
    EXPECT_TRUE(dialog().child("icon_2").isVisible());
    press("Button_1");
    EXPECT_EQ(slot<Text>(1, 1, "Node_1/Text_1").getString(), "Lv 6");
    EXPECT_EQ(counter("RuneCounters/Text_1") + counter("RuneCounters/Text_2"), "00");
    EXPECT_EQ(badge(1), "");
    EXPECT_FALSE(slot(1, 2, "Node_1/Image_3").isVisible());
    restart();
    EXPECT_TRUE(owns(1006));
    EXPECT_EQ(saved(Config::YELLOW) + saved(Config::BLUE), 0);
}

TEST_F(PetSceneTest, EveryLabelOfTheGrowthCardWearsTheCommonLook) {
    enterWith({1004});
    pressSlot(1, 1);
    for (const char* label : {"bg/Text_Name", "bg/Text_1", "bg/Text_2", "bg/Text_3", "bg/Text_6", "Text_4",
                              "Text_5", "Text_level_2", "Text_level_3", "Text_level_4", "Text_level_5"}) {
        Text& text = dialog().child<Text>(label);
        // A hidden label would pass the next check without being drawn, so it must be showing
        // first.
        ASSERT_TRUE(text.isShowing()) << label;
        EXPECT_TRUE(wearsCommonLook(text)) << label;
    }
}

TEST_F(PetSceneTest, OneRuneShortTheLevelIsSoldForDiamondsAlone) {
    const RoleRow hero = roleData().at(1005);
    // One blue rune and one diamond short: the first press leads to the offer, the second to the
    // shop, and the hero stays at 1005. The offer remains open beneath the shop, so it can be
    // pressed again once the diamonds suffice.
    save(Config::DIAMOND, hero.diamond - 1);
    enterWith({hero.id}, hero.yellow, hero.blue - 1);
    pressSlot(1, 1);
    press("Button_1");
    run(popInSeconds);
    EXPECT_EQ(textAt("Text_3"), std::to_string(hero.diamond));
    press("Button_1");
    EXPECT_TRUE(isOpen(Dialog::shop) && owns(1005));
    dialogManager().close(Dialog::shop.path);

    save(Config::DIAMOND, hero.diamond);
    press("Button_1");
    EXPECT_EQ(textAt("bg/Text_1"), "6");
    EXPECT_EQ(counter("DiamondCounter/Panel_5/Text_1"), "0");
    run(1.5);
    // The bar shows the level out of 20, so it moves from 25 at level 5 to 30 at level 6 and is
    // halfway, at 27.5, after 1.5 seconds.
    EXPECT_NEAR(dialog().child<LoadingBar>("Bar_1").getPercent(), 27.5, 0.3);
    run(2);
    EXPECT_DOUBLE_EQ(dialog().child<LoadingBar>("Bar_1").getPercent(), 30);
    restart();
    EXPECT_TRUE(owns(1006));
    EXPECT_EQ(saved(Config::DIAMOND), 0);
    // The yellow runes would have sufficed for their part, yet the diamonds pay the whole price.
    EXPECT_EQ(saved(Config::YELLOW), hero.yellow);
}

TEST_F(PetSceneTest, TheGrowthCardHearsOfABoughtLevelOnlyAfterAShortfall) {
    const RoleRow& hero = roleData().at(1005);
    const RoleRow& next = roleData().at(hero.upgradeID);
    enterWith({hero.id}, hero.yellow, hero.blue - 1);
    pressSlot(1, 1);
    // Announced before any shortfall, a bought level leaves the card as it was.
    dipatchGlobalEvent(Event::UPDATA_PETUI, PetChange{hero.id, next});
    EXPECT_EQ(textAt("bg/Text_1"), std::to_string(hero.level));

    // This press falls one blue rune short and opens the offer, and from then on the card listens.
    // Closing the offer and saving the missing rune lets the next press raise the hero with runes
    // while the card is listening.
    press("Button_1");
    ASSERT_TRUE(isOpen(Dialog::buyLevel));
    dialogManager().close(Dialog::buyLevel.path);
    save(Config::BLUE, hero.blue);
    run(5);
    const int voices = speaker().timesPlayed(Sound::lookup(hero.voice));
    press("Button_1");
    run(0.1);
    // Its own level-up, announced like a bought one, is shown once and without a word.
    EXPECT_EQ(textAt("bg/Text_1"), std::to_string(next.level));
    EXPECT_EQ(dialog().child("nodeEffect").getChildren().size(), 1);
    EXPECT_EQ(speaker().timesPlayed(Sound::lookup(hero.voice)), voices);
}

TEST_F(PetSceneTest, ADoubleTapCannotPassTheLastLevel) {
    enterWith({1019}, 100'000, 100'000);
    pressSlot(1, 1);
    const Vector2D button = dialog().child("Button_1").worldPosition();
    // Both taps are sent without a step between them, so the second arrives before the card has
    // had time to change. The yellow runes must fall by a single price, and no offer may open for
    // a level beyond 20.
    for (int taps = 0; taps < 2; ++taps) {
        touch(TouchPhase::began, button);
        touch(TouchPhase::ended, button);
    }
    run(1);
    EXPECT_TRUE(owns(1020));
    EXPECT_EQ(saved(Config::YELLOW), 100'000 - roleData().at(1019).yellow);
    EXPECT_TRUE(isOpen(Dialog::drowth) && !isOpen(Dialog::buyLevel));
    EXPECT_TRUE(dialog().child("Text_max").isVisible());
}

TEST_F(PetSceneTest, AnOfferThatCannotBeKeptTakesNoDiamonds) {
    struct Case {
        DialogName<HeroParam> offer;
        int id;
        const char* button;
        const char* error;
    };
    enterWith({1006, 1080});
    save(Config::DIAMOND, 1000);
    // 1006 is the hero 1001 five levels on, so it counts as owned and can no longer go from 1005
    // to 1006. 1080 has no next level, which its row gives as 0.
    for (const auto& [offer, id, button, error] :
         {Case{Dialog::buyPet, 1001, "btnBuy", "the hero 1001 is owned already"},
          Case{Dialog::buyLevel, 1005, "Button_1", "the hero 1005 cannot become 1006"},
          Case{Dialog::buyLevel, 1080, "Button_1", "the hero 1080 cannot become 0"}}) {
        open(offer, {.id = id});
        press(button);
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr(error)));
        EXPECT_EQ(saved(Config::DIAMOND), 1000) << id;
        // The offer stays open after the error, so each round closes it before the next one opens.
        EXPECT_TRUE(isOpen(offer) && !isOpen(Dialog::showPet)) << id;
        dialog().close();
        run(popInSeconds);
    }
    restart();
    EXPECT_TRUE(owns(1006) && owns(1080));
    EXPECT_EQ(saved(Config::pet(1)).size(), 1U);
}

TEST_F(PetSceneTest, RapidEscalationLiftsAHeroToLevelTenAndNoFurther) {
    enterWith({1007, 1032});
    for (const int pos : {1, 2}) {
        pressSlot(1, pos);
        // The payment names no hero; the card opened just before is what sets the rounds apart.
        // The first goes from 1007 to 1010, while 1032, already at level 12, stays as it is.
        dPayCenter().pay(Config::PLAY_ID304);
        press("closeButton");
    }
    EXPECT_EQ(slot<Text>(1, 1, "Node_1/Text_1").getString(), "Lv 10");
    EXPECT_TRUE(owns(1010) && owns(1032));
}

TEST_F(PetSceneTest, ABoughtHeroStepsOutOfItsSilhouette) {
    // One diamond below the price of 240, so the first press must end in the shop without a hero.
    save(Config::DIAMOND, 239);
    enterWith({}, 40);
    pressSlot(1, 1, "role");
    press("btnBuy");
    EXPECT_TRUE(isOpen(Dialog::shop) && !owns(1001));
    dialogManager().close(Dialog::shop.path);

    save(Config::DIAMOND, 240);
    press("btnBuy");
    ASSERT_TRUE(isOpen(Dialog::showPet) && !isOpen(Dialog::buyPet));
    EXPECT_EQ(textAt("bg/Text_Name"), "Lich");
    const Role& role = dialog().child<Role>("nodePetLoc/role");
    EXPECT_EQ(role.currentMovement(), "win");
    run(5);
    EXPECT_EQ(role.currentMovement(), "idle");
    press("bg/Button_1");

    EXPECT_EQ(slot<Button>(1, 1, "Node_1/Button_1").getTitleText(), "Upgrade");
    // A default colour means that the silhouette's tint is gone.
    EXPECT_EQ(slot(1, 1, "role").getColor(), Rgba{});
    EXPECT_EQ(badge(1), "1");
    // The same tap on the figure opened the purchase before; for an owned hero it brings the
    // information card, while the slot's button leads to the growth card.
    pressSlot(1, 1, "role");
    EXPECT_EQ(textAt("bg/Text_2") + textAt("bg/Text_3") + textAt("bg/Text_4"),
              fmt::format("ATK{}Skill", roleData().at(1001).attack));
    EXPECT_EQ(textAt("Text_5"), "The range of 1X1 to purple");
    press("closeButton");
    pressSlot(1, 1);
    EXPECT_TRUE(isOpen(Dialog::drowth));
    restart();
    EXPECT_TRUE(owns(1001));
    EXPECT_EQ(saved(Config::DIAMOND), 0);
}

} // namespace
} // namespace quillmora
