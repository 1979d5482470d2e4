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
        host().takeCalls();
        dialogManager().open(path);
        run(popInSeconds);
        press(closeButton);
        EXPECT_FALSE(dialogManager().isOpen(path));
        EXPECT_EQ(host().takeCalls(), (std::vector<std::string>{R"(initBannerAdView("BottonCenter"))",
                                                                R"(initBannerAdView("closeAd"))"}));
    }
}

} // namespace
} // namespace quillmora
