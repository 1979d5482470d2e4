/*
 * Compares the host calls made around a dialog's opening and closing, in order, and the sound
 * played by the second group's close buttons. Both tests restart with the platform set to
 * "android" before entering a blank scene. Where the recorded calls are emptied decides which part
 * of a dialog's life is compared.
 */
#include "game/const/Sound.h"
#include "support/GameTest.h"

namespace quillmora {
namespace {

using BannerTest = GameTest;

TEST_F(BannerTest, TheStoresShowItUntilTheirCloseButtonIsTapped) {
    restart({.platform = "android"});
    enterBlankScene();
    for (const auto& [path, closeButton] : {std::pair{Dialog::shop.path, "closeButton"},
                                            {Dialog::playPack.path, "Button_close"},
                                            {Dialog::sign.path, "closeButton"},
                                            {Dialog::star.path, "closeButton"},
                                            {Dialog::showPoint.path, "Button_1"},
                                            {Dialog::fristGiftTop.path, "closeButton"}}) {
        SCOPED_TRACE(path);
        // Emptied before the dialog opens, so the list below must account for the whole span from
        // opening to closing.
        host().takeCalls();
        dialogManager().open(path);
        run(popInSeconds);
        press(closeButton);
        EXPECT_FALSE(dialogManager().isOpen(path));
        EXPECT_EQ(host().takeCalls(), (std::vector<std::string>{R"(initBannerAdView("BottonCenter"))",
                                                                R"(initBannerAdView("closeAd"))"}));
    }
}

TEST_F(BannerTest, TheDialogsWithAWayBackPlayItsSoundAsTheyHideIt) {
    restart({.platform = "android"});
    enterBlankScene();
    for (const std::string_view path : {Dialog::power.path, Dialog::Setting.path, Dialog::Settings.path}) {
        SCOPED_TRACE(path);
        dialogManager().open(path);
        run(popInSeconds);
        // Emptied after the pop-in this time, along with the sound effects on the next line, so
        // that just the close button's own results are compared.
        host().takeCalls();
        speaker().takeEffects();
        press("closeButton");
        EXPECT_FALSE(dialogManager().isOpen(path));
        EXPECT_EQ(speaker().takeEffects(), std::vector{Sound::SOUND_UI_READY_BACK.text()});
        EXPECT_EQ(host().takeCalls(), std::vector<std::string>{R"(initBannerAdView("closeAd"))"});
    }
}

} // namespace
} // namespace quillmora
