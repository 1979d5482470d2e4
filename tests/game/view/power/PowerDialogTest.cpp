/*
 * Buys a higher power limit and refills of power in the power dialog, and checks prices, texts,
 * tints and the countdown to full power. The state is written into the save first; a dialog that
 * is already open learns of such a change through the UPDATA_POWER event.
 */
#include "game/const/Event.h"
#include "platform/ui/Control.h"
#include "platform/ui/LoadingBar.h"
#include "support/GameTest.h"

namespace quillmora {
namespace {

using PowerDialogTest = GameTest;

TEST_F(PowerDialogTest, ARaiseCostsItsFullPriceAndStopsAtTheMaximum) {
    // A raise adds 5, which would make 102, and is cut to the maximum of 100 at the full price of
    // 500. The second press must cost nothing, which leaves 500 of the 1000 diamonds.
    save(Config::LIMITPOWER, 97);
    save(Config::DIAMOND, 1000);
    open(Dialog::power);
    press("Button_2");
    press("Button_2");
    EXPECT_EQ(tips(), (std::vector<std::string>{"power limit has been increased100",
                                                "It has reached the maximum power limit"}));
    restart();
    EXPECT_EQ(saved(Config::LIMITPOWER), 100);
    EXPECT_EQ(saved(Config::DIAMOND), 500);
}

TEST_F(PowerDialogTest, ExactlyEnoughBuysAndOneTooFewLeadsToTheShop) {
    // The exact price is enough and takes the limit from 25 to 30. With 499 the same button opens
    // the shop and changes neither limit nor diamonds.
    save(Config::DIAMOND, 500);
    open(Dialog::power);
    press("Button_2");
    EXPECT_EQ(textAt("Text_2"), "25/30");
    EXPECT_EQ(saved(Config::DIAMOND), 0);

    save(Config::DIAMOND, 499);
    press("Button_2");
    EXPECT_TRUE(isOpen(Dialog::shop));
    EXPECT_EQ(saved(Config::LIMITPOWER), 30);
    EXPECT_EQ(saved(Config::DIAMOND), 499);
}

TEST_F(PowerDialogTest, TheCountdownRunsToTheStepThatFillsTheLimitAndARefillEndsIt) {
    save(Config::POWER, 23);
    // Five minutes of waiting are already behind, which leaves 5:00. The first step shows 04:59,
    // and 299 seconds later the limit is reached and the countdown goes.
    save(Config::POWERTIME, wallClock() - 5 * 60);
    const auto& countdown = open(Dialog::power).child("Text_5");
    // The first step comes a second after the start.
    EXPECT_EQ(textAt("Text_5"), "");
    run(1);
    EXPECT_EQ(textAt("Text_5"), "04:59");
    EXPECT_TRUE(countdown.isVisible());
    run(299);
    EXPECT_FALSE(countdown.isVisible());

    // Counting the wait from now on takes back the power that had grown, so the limit is short
    // again and a refill can be bought.
    save(Config::POWERTIME, wallClock());
    dipatchGlobalEvent(Event::UPDATA_POWER);
    EXPECT_TRUE(countdown.isVisible());
    EXPECT_EQ(textAt("Button_1"), "Buy fatigue");
    press("Button_1");
    EXPECT_EQ(textAt("Text_2"), "25/25");
    EXPECT_EQ(dialog().child<LoadingBar>("bar").getPercent(), 100);
    EXPECT_EQ(textAt("Button_1"), "Full Power");
    EXPECT_FALSE(dialog().child<Control>("Button_1").isTouchEnabled());
    EXPECT_FALSE(countdown.isVisible());
}

TEST_F(PowerDialogTest, WhatIsNotOnSaleIsTintedAndNotGreyed) {
    const Rgba soldOut{111, 98, 97};
    const auto expectOnSale = [&](const char* button, bool isOnSale, const std::string& title) {
        SCOPED_TRACE(button);
        const auto& control = dialog().child<Control>(button);
        EXPECT_EQ(control.isTouchEnabled(), isOnSale);
        // A disabled button would normally switch to its grey look. Here it has to stay bright,
        // with the tint alone telling that it is not on sale.
        EXPECT_TRUE(control.isBright());
        EXPECT_EQ(control.getColor(), isOnSale ? Rgba{} : soldOut);
        EXPECT_EQ(textAt(button), title);
    };
    save(Config::LIMITPOWER, 100);
    save(Config::POWER, 100);
    open(Dialog::power);
    expectOnSale("Button_1", false, "Full Power");
    expectOnSale("Button_2", false, "MaxUpper limit");
    EXPECT_FALSE(dialog().child("Text_5").isVisible());

    // The limit stays at 100, so only the refill comes back on sale.
    save(Config::POWER, 0);
    dipatchGlobalEvent(Event::UPDATA_POWER);
    expectOnSale("Button_1", true, "Buy fatigue");
    EXPECT_TRUE(dialog().child("Text_6").isVisible()) << "it is set on entry only";
}

} // namespace
} // namespace quillmora
