/*
 * Checks the dialog that stands before a locked level: what it asks for, how a hero, enough stars
 * or a purchase opens the gate, and that it stays open. A test sets up the save, enters the city,
 * knocks, then reads and presses the dialog. expectUnlocked is the common end: team dialog on
 * screen, lock gone, opening saved.
 */
#include "game/data/TollgateData.h"
#include "game/manager/RoleDataManager.h"
#include "sdk/DPayCenter.h"
#include "support/CityTest.h"

namespace quillmora {
namespace {

/// It asks for one hero of level 3.
constexpr int heroGate = 1005;

class GateDialogTest : public CityTest {
protected:
    // Waits until the dialog has popped in, so that its texts and buttons can be used.
    void knock(int id) {
        tapLevel(id);
        run(popInSeconds);
    }

    static void expectUnlocked(int id) {
        EXPECT_TRUE(isOpen(Dialog::Embattle));
        EXPECT_FALSE(isOpen(Dialog::tollgate) || isOpen(Dialog::tollgatestar));
        EXPECT_FALSE(level(id).child("Image_lock").isVisible());
        EXPECT_TRUE(sharedManager().readData(id).isOpen);
    }
};

TEST_F(GateDialogTest, AHeroOfTheLevelOpensTheGateForGood) {
    enterCity(heroGate);
    EXPECT_TRUE(level(heroGate).child("Image_lock").isVisible());
    knock(heroGate);
    EXPECT_EQ(textAt("Text_3"), "You need to have1Bit Level3This hero can free unlock Level");
    EXPECT_EQ(textAt("Button_1"), "Upgrade");
    press("closeButton");

    // The first role of level 3 will do; the result of the find is not checked, so the table must
    // hold one.
    roleDataManager().addRole(std::ranges::find(roleData(), 3, &RoleRow::level)->id);
    knock(heroGate);
    EXPECT_TRUE(dialog().child("Image_4").isVisible());
    press("Button_1");
    expectUnlocked(heroGate);
    // The gate closes once the team dialog stands over its dimmer, and so leaves it undimmed and
    // none current.
    run(1);
    EXPECT_EQ(dimmerOpacities(), std::vector{0});
    EXPECT_EQ(dialogManager().curDialogName(), "");

    dialog().close();
    // This time no button is pressed: an open gate leads straight to the team dialog, and so does
    // one read back after the restart.
    knock(heroGate);
    expectUnlocked(heroGate);

    restart();
    enterCity(heroGate);
    knock(heroGate);
    expectUnlocked(heroGate);
}

TEST_F(GateDialogTest, AStarGateNeedsItsWholeTotal) {
    const auto gate = std::ranges::find_if(tollgateData(),
                                           [](const TollgateRow& row) { return row.star && !row.condition; });
    ASSERT_NE(gate, tollgateData().end());
    // One star short here and exactly the number below, to pin the limit.
    save(Config::Star, {.count = *gate->star - 1});
    enterCity(gate->id);
    knock(gate->id);
    EXPECT_EQ(textAt("Text_3"), fmt::format("Have{}Stars free unlock Level", *gate->star));
    EXPECT_EQ(textAt("Button_1"), "CollectStar");
    press("Button_1");
    EXPECT_TRUE(isOpen(Dialog::showPoint) && isOpen(Dialog::tollgatestar));

    save(Config::Star, {.count = *gate->star});
    // The city is entered again, so that the gate is met with the new count.
    enterCity(gate->id);
    knock(gate->id);
    press("Button_1");
    expectUnlocked(gate->id);
}

TEST_F(GateDialogTest, ABuildThatSellsTheUnlockSellsItOnlyWhileTheGateIsShut) {
    dPayCenter().isSign = true;
    struct Case {
        bool hasHero;
        bool isOpenedMeanwhile;
        bool pays;
    };
    // The hero stays, so it comes last.
    for (const auto& [hasHero, isOpenedMeanwhile, pays] :
         {Case{false, false, true}, Case{false, true, false}, Case{true, false, false}}) {
        if (hasHero)
            roleDataManager().addRole(std::ranges::find(roleData(), 3, &RoleRow::level)->id);
        // Shuts the gate again, which the case before has left open.
        sharedManager().saveData(heroGate, PointRecord{});
        enterCity(heroGate);
        knock(heroGate);
        EXPECT_EQ(textAt("Button_1"), hasHero ? "Unlock" : "Purchase");
        // The gate opens under the standing dialog; the press then has to lead on without
        // charging.
        if (isOpenedMeanwhile)
            sharedManager().saveData(heroGate, {.isOpen = true});
        press("Button_1");
        EXPECT_EQ(tips(), pays ? std::vector<std::string>{"Unlock Success"} : std::vector<std::string>{})
            << hasHero << isOpenedMeanwhile;
        expectUnlocked(heroGate);
    }
}

} // namespace
} // namespace quillmora
