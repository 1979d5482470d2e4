/*
 * Plays through the screen after a lost battle: trying again, its other buttons, its tips and its
 * advertisements. The helper lose() enters the screen and waits a second before the buttons are
 * used. Trying again needs the level's power but does not take it here, and the flight that shows
 * the cost runs before the battle scene comes up. Tests that leave the screen call lose() anew to
 * return to it.
 */
#include "game/const/Picture.h"
#include "game/data/TollgateData.h"
#include "game/manager/Global.h"
#include "game/view/scene/BattleScene.h"
#include "platform/ui/Text.h"
#include "sdk/DPayCenter.h"
#include "support/Flights.h"
#include "support/GameTest.h"

#include <set>

namespace quillmora {
namespace {

constexpr int level = 1003;

class CollectedFailureSceneTest : public GameTest {
protected:
    CollectedFailureSceneTest() : GameTest({.platform = "android"}) {}

    void lose() {
        enter(Scene::CollectedFailure, {level});
        run(1);
    }
    // Paths start at the layout, the first child of the layer. The return button is not part of it
    // and lives in the layer above.
    static Node& part(std::string_view path) { return scene().gLayer.getChildren().front()->child(path); }
    static Node& returnButton() { return scene().uiLayer.child("ReturnButton/Button_1"); }
};

TEST_F(CollectedFailureSceneTest, AgainNeedsTheFullCostAndThenNothingTurnsItBack) {
    const int cost = tollgateData().at(level).power;
    enter(Scene::Battle, {level});
    // Noted before the defeat, which silences it, so that the music after trying again can be
    // compared with it.
    const std::string battleMusic = speaker().music();
    // One short of the cost sends the player to the power dialog, and the exact cost is enough
    // further down.
    save(Config::POWER, cost - 1);
    lose();
    EXPECT_EQ(speaker().music(), "");
    tap(part("Node_btn/Button_1"));
    ASSERT_TRUE(isOpen(Dialog::power));
    dialog().close();

    save(Config::POWER, cost);
    tap(part("Node_btn/Button_1"));
    // A second tap and the way back both come while the first tap is being carried out. One flight
    // and no clouds show that neither of them had an effect.
    tap(part("Node_btn/Button_1"));
    tap(returnButton());
    EXPECT_EQ(scene().eLayer.getChildren().size(), 1U);
    EXPECT_EQ(scene().getChildByName("anim"), nullptr);
    ASSERT_TRUE(runUntil([] { return isOn(Scene::Battle); }, 1));
    EXPECT_EQ(dynamic_cast<BattleScene&>(scene()).parts().tollgate.id, level);
    // Entering the battle has not taken the cost.
    EXPECT_EQ(saved(Config::POWER), cost);
    EXPECT_EQ(speaker().music(), battleMusic);
}

TEST_F(CollectedFailureSceneTest, TheStaminaFliesToTheCostOfAgain) {
    for (const double width : {640, 852}) {
        SCOPED_TRACE(width);
        // The restart takes a new set of options, so the platform of the fixture has to be given
        // again.
        restart({.width = width, .platform = "android"});
        save(Config::POWER, tollgateData().at(level).power);
        lose();
        // The layout is shifted sideways by offSetX(), which lets one formula serve both widths.
        // The flight must end on the picture beside the cost, wherever that lies.
        const Vector2D end{offSetX() + 395, 63};
        EXPECT_NEAR((part("Node_btn/Image_1").worldPosition() - end).getLength(), 0, 1e-6);
        tap(part("Node_btn/Button_1"));
        const std::vector<Trail> flown = followFlights(*this, 0.8);
        ASSERT_EQ(flown.size(), 1U);
        EXPECT_EQ(flown[0].picture, Picture::RES_POWER_IOCN_PNG);
        EXPECT_TRUE(endsAt(flown[0], end));
    }
}

TEST_F(CollectedFailureSceneTest, TheOtherButtonsLeadToToolsHeroesAndTheMap) {
    lose();
    tap(part("Button_5"));
    ASSERT_TRUE(isOpen(Dialog::fristGiftTool));
    dialog().close();
    tap(part("Button_6"));
    EXPECT_TRUE(isOn(Scene::Pet));

    // The button before has led to another scene, so the screen is entered afresh.
    lose();
    tap(returnButton());
    EXPECT_TRUE(runUntil([] { return isOn(Scene::City); }));
}

TEST_F(CollectedFailureSceneTest, TheFirstLevelOffersNoWayToHeroesThatAreNotThereYet) {
    lose();
    const Rect tools = part("Button_5").worldBounds();
    EXPECT_TRUE(part("Button_6").isShowing());

    // Losing the level that OPEN_ROLE_POINT names hides the way to the heroes. The other button
    // must keep its exact place and size instead of moving into the gap.
    enter(Scene::CollectedFailure, {Config::OPEN_ROLE_POINT});
    run(1);
    EXPECT_FALSE(part("Button_6").isShowing());
    EXPECT_EQ(part("Button_5").worldBounds(), tools) << "only the heroes' button goes";
}

TEST_F(CollectedFailureSceneTest, EachOfTheFiveTipsComesUpAndFits) {
    std::set<std::string> seen;
    // The tips come up at random. If all five are equally likely, one given tip is missed in all
    // forty visits with a chance of 0.8 to the power of 40, about 1 in 7,500.
    for (int visit = 0; visit < 40; ++visit) {
        enter(Scene::CollectedFailure, {level});
        const auto& tip = dynamic_cast<Text&>(part("Text_1"));
        EXPECT_FALSE(tip.getString().empty() || tip.isCramped()) << tip.getString();
        seen.insert(tip.getString());
    }
    EXPECT_EQ(seen.size(), 5U);
}

TEST_F(CollectedFailureSceneTest, EveryFourthBattleEndsInAnAdvertisementWhetherLostOrWon) {
    const auto advertisements = [this] {
        // The calls are taken out of the host, so each count covers only what happened since the
        // previous one.
        return std::ranges::count_if(host().takeCalls(), [](const std::string& call) {
            return call.find("adGift") != std::string::npos;
        });
    };
    // Four battles bring one advertisement and five bring none. Zero is divisible by four as well
    // and must still bring none.
    for (const auto& [battles, expected] : {std::pair{0, 0}, {4, 1}, {5, 0}}) {
        dPayCenter().gameNumber = battles;
        lose();
        EXPECT_EQ(advertisements(), expected) << battles;
        enter(Scene::CollectedWin, {.levelId = level, .starNum = 1});
        run(2.1);
        EXPECT_EQ(advertisements(), expected) << battles;
    }
}

} // namespace
} // namespace quillmora
