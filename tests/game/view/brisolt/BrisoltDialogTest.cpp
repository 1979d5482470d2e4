/*
 * Checks the dialog that pays diamonds for views: how the views are counted down, what happens to
 * the button meanwhile, and what a cancelled or late report from the host does. The tests set the
 * saved counters, press the button or report as the host, let time run, then read the save back.
 */
#include "platform/ui/Control.h"
#include "sdk/HostEvents.h"
#include "support/GameTest.h"

namespace quillmora {
namespace {

using BrisoltDialogTest = GameTest;

TEST_F(BrisoltDialogTest, EachViewPaysOnceUntilNoneIsLeft) {
    saved(Config::Brisolt).times = 2;
    saved(Config::Brisolt).num = 40;
    save(Config::DIAMOND, 0);
    const auto& button = open(Dialog::brisolt).child<Control>("Button_1");
    for (const char* titleAfterwards : {"Receive free(1)", "The number has been exhausted"}) {
        press("Button_1");
        // This press falls while the first is still being handled and must cost nothing: two
        // rounds pay 2 x 40 = 80.
        press("Button_1");
        run(1.5);
        EXPECT_EQ(textAt("Button_1"), titleAfterwards);
    }
    EXPECT_EQ(button.getColor(), (Rgba{117, 117, 117}));
    EXPECT_TRUE(button.isBright());
    press("Button_1");
    run(1.5);
    EXPECT_EQ(saved(Config::DIAMOND), 80);
    // The layout's, whatever the reward.
    EXPECT_EQ(textAt("Text_3"), "x 25");
}

TEST_F(BrisoltDialogTest, AnUnfinishedVideoCostsNoViewAndGivesTheButtonBack) {
    restart({.platform = "android"});
    enterBlankScene();
    saved(Config::Brisolt).times = 1;
    save(Config::DIAMOND, 0);
    const auto& button = open(Dialog::brisolt).child<Control>("Button_1");
    press("Button_1");
    EXPECT_FALSE(button.isTouchEnabled());
    hostCallGameFunction("cancel_0_brisolt");
    run(1.5);
    EXPECT_TRUE(button.isTouchEnabled());
    EXPECT_EQ(textAt("Button_1"), "Receive free(1)");
    EXPECT_EQ(saved(Config::DIAMOND), 0);
}

TEST_F(BrisoltDialogTest, AReportAfterTheLastViewLeavesASoundSave) {
    saved(Config::Brisolt).times = 0;
    // With no view left the count must stay at 0 instead of dropping to -1.
    hostCallGameFunction("sucess_0_brisolt");
    run(1.5);
    EXPECT_EQ(saved(Config::Brisolt).times, 0);
}

} // namespace
} // namespace quillmora
