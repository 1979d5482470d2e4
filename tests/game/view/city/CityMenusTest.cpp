/*
 * Checks the menus around the city map: which dialogs their buttons open, which buttons show at
 * which progress, when a pulse ends, and when the daily videos are renewed or a share is counted.
 * A test mostly writes the save first and then enters the city, or enters it again to see a
 * change. Global events update a menu that is already standing.
 */
#include "game/const/Event.h"
#include "game/util/Calendar.h"
#include "platform/ui/Text.h"
#include "sdk/DPayCenter.h"
#include "support/CityTest.h"

namespace quillmora {
namespace {

class CityMenusTest : public CityTest {
protected:
    CityMenusTest() : CityTest({.platform = "android"}) {}

    // The menus are looked up below the UI layer of the current scene, so the city has to be
    // entered first.
    static Node& inMenu(std::string_view menu, std::string_view path) {
        return scene().uiLayer.child(fmt::format("menus/node_{}_base.csb/{}", menu, path));
    }
    static std::string textOf(std::string_view menu, std::string_view path) {
        // The cast is to a reference, so it throws when the node is not a Text.
        return dynamic_cast<Text&>(inMenu(menu, path)).getString();
    }
};

TEST_F(CityMenusTest, EachButtonOpensItsDialog) {
    struct Case {
        const char* menu;
        const char* button;
        DialogName<> dialog;
    };
    dPayCenter().isIosPrice = true;
    for (const auto& [menu, button, opened] :
         {Case{"menu1", "Panel_1", Dialog::showPoint}, Case{"menu1", "Button_1", Dialog::sign},
          Case{"menu1", "Button_4", Dialog::star}, Case{"menu2", "Button_1", Dialog::fristGiftTop},
          Case{"menu2", "Button_2", Dialog::fristGiftStar}, Case{"menu2", "Button_3", Dialog::fristGift},
          Case{"leftBtn", "Button_1", Dialog::Settings}, Case{"leftBtn", "Button_4", Dialog::playPack}}) {
        enterCity(1001);
        tap(inMenu(menu, button));
        EXPECT_TRUE(isOpen(opened)) << opened.path;
    }
}

TEST_F(CityMenusTest, HeroesAndChestsComeWithProgress) {
    save(Config::KEY, 2);
    save(Config::Star, {.count = 7});
    // 1003 and 1004 lie on either side of the level that brings the heroes, 1006 and 1007 of the
    // one that brings the chests. The texts after the loop are read in the last city, 1007.
    for (const int point : {1003, 1004, 1006, 1007}) {
        enterCity(point);
        EXPECT_EQ(inMenu("rigth", "Button_1").isVisible(), point >= 1004);
        EXPECT_FALSE(inMenu("rigth", "Node_1").isVisible());
        EXPECT_EQ(inMenu("rigth", "Button_2").isVisible(), point == 1007);
        EXPECT_EQ(inMenu("rigth", "Node_2").isVisible(), point == 1007);
    }
    EXPECT_EQ(textOf("rigth", "Node_2/Text"), "2");
    EXPECT_EQ(textOf("menu1", "Panel_1/Text_1"), "7/18");
}

TEST_F(CityMenusTest, APulseEndsWhenItsRewardIsTaken) {
    enterCity(1001);
    run(1.5);
    EXPECT_GT(inMenu("menu1", "Button_1").getScale(), 1);
    EXPECT_FALSE(inMenu("menu2", "Button_3").isVisible());
    dipatchGlobalEvent(Event::UPDATA_SGIN_UI);
    dipatchGlobalEvent(Event::UPDATA_FRISTGIFT_UI_Top);
    // The events take effect within one frame: the scale is back at exactly 1, while Button_4,
    // which neither event concerns, keeps moving.
    step();
    EXPECT_EQ(inMenu("menu1", "Button_1").getScale(), 1);
    EXPECT_TRUE(inMenu("menu1", "Button_4").hasRunningActions());
    EXPECT_FALSE(inMenu("menu2", "Button_1").isVisible());

    save(Config::Sign, {.day = 1, .date = todayAt(24)});
    enterCity(1001);
    EXPECT_FALSE(inMenu("menu1", "Button_4").hasRunningActions());
}

TEST_F(CityMenusTest, VideosAreRenewedAtMidnight) {
    // This entry renews the videos for today, so that the next one finds nothing to renew and
    // leaves the 1 in place.
    enterCity(1001);
    saved(Config::Brisolt).times = 1;
    enterCity(1001);
    EXPECT_EQ(saved(Config::Brisolt).times, 1);
    skipTime(todayAt(24) - wallClock());
    enterCity(1001);
    EXPECT_EQ(saved(Config::Brisolt).times, 8);
}

TEST_F(CityMenusTest, AShareCountsEvenWhenItsAnswerComesAfterTheMapHasGone) {
    dPayCenter().isOpenUmeng = true;
    enterCity(1001);
    tap(inMenu("leftBtn", "Button_2"));
    // A copy, as the answer is called after the scene that asked for it has been replaced.
    const HostCallback answer = host().callbacks.at("setShareValue");
    enterBlankScene();
    answer("");
    enterCity(1001);
    EXPECT_FALSE(inMenu("leftBtn", "Button_2").isVisible());
}

} // namespace
} // namespace quillmora
