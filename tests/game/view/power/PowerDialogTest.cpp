#include "support/GameTest.h"

namespace quillmora {
namespace {

using PowerDialogTest = GameTest;

TEST_F(PowerDialogTest, ARaiseCostsItsFullPriceAndStopsAtTheMaximum) {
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

} // namespace
} // namespace quillmora
