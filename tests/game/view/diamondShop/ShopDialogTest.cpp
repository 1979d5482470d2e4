/*
 * Buys diamond packs and tools in the shop and checks the balance, the storage and the two tabs.
 * ListView_1 holds the tools and ListView_2 the packs. Choosing a tool replaces the shop with a
 * purchase dialog, so the tests let the pop-in pass before they press "btnBuy".
 */
#include "game/manager/Inventory.h"
#include "sdk/DPayCenter.h"
#include "support/GameTest.h"

namespace quillmora {
namespace {

using ShopDialogTest = GameTest;

// The brush costs 50 diamonds and comes as 2; the large potion costs 100 and comes as 1.
constexpr const char* brushCell = "ListView_1/Panel_1/Panel_2";
constexpr const char* largePotionCell = "ListView_1/Panel_2/Panel_3";

TEST_F(ShopDialogTest, EachPackAddsItsDiamondsAndTheShopStaysOpen) {
    save(Config::DIAMOND, 0);
    open(Dialog::shop);
    // number moves on in the press below, so the label must be read before it.
    for (int number = 1, total = 0; const int pack : {250, 750, 1800, 4500, 10000}) {
        EXPECT_EQ(textAt(fmt::format("ListView_2/item_{}/friendsitem/Image_2/money_1", number)),
                  std::to_string(pack));
        press(fmt::format("ListView_2/item_{0}/Button_{0}", number++));
        total += pack;
        EXPECT_EQ(textAt("money"), fmt::format("Wealth {}", total));
    }
    // 250 + 750 + 1800 + 4500 + 10000 = 17300, which must already be in the save when the game is
    // killed.
    restartAfterKill();
    EXPECT_EQ(saved(Config::DIAMOND), 17300);
}

TEST_F(ShopDialogTest, TheTabsShowOneListAtATime) {
    const auto showsTools = [] {
        // Being unequal means that exactly one list is visible, so a single flag can be returned.
        EXPECT_NE(dialog().child("ListView_1").isVisible(), dialog().child("ListView_2").isVisible());
        return dialog().child("ListView_1").isVisible();
    };
    open(Dialog::shop, {.num = ShopTab::tools});
    EXPECT_TRUE(showsTools());
    press("Button_6");
    EXPECT_FALSE(showsTools());
    press("Button_5");
    EXPECT_TRUE(showsTools());
}

TEST_F(ShopDialogTest, AToolIsBoughtWithExactlyEnoughAndTheShopComesBack) {
    save(Config::DIAMOND, 100);
    open(Dialog::shop, {.num = ShopTab::tools});
    press(largePotionCell);
    EXPECT_FALSE(isOpen(Dialog::shop));
    run(popInSeconds);
    press("btnBuy");
    run(1);
    EXPECT_EQ(inventory::itemCount(69), 1);
    ASSERT_TRUE(isOpen(Dialog::shop));
    EXPECT_TRUE(dialog().child("ListView_1").isVisible());
    EXPECT_EQ(textAt("money"), "Wealth 0");
}

TEST_F(ShopDialogTest, OneDiamondTooFewBuysNothingAndACheaperToolCanBeChosenInstead) {
    save(Config::DIAMOND, 99);
    save(Config::Storage, {});
    open(Dialog::shop, {.num = ShopTab::tools});
    // The potion is refused at 99, then "Button_5" leads back to the tools for the brush. The
    // balance is read before each press, so it is still 99 ahead of the last one, and 99 - 50 = 49
    // after the loop.
    for (const char* button : {largePotionCell, "btnBuy", "Button_5", brushCell, "btnBuy"}) {
        EXPECT_EQ(saved(Config::DIAMOND), 99) << button;
        press(button);
        run(popInSeconds);
    }
    EXPECT_EQ(saved(Config::Storage), (ItemCounts{{Config::TOOL_BRUSH, 2}}));
    EXPECT_EQ(saved(Config::DIAMOND), 49);
}

TEST_F(ShopDialogTest, AnotherChannelsPacksAreNotListed) {
    // Changed before the shop opens, since the list is looked at straight after opening.
    dPayCenter().platform = "other";
    EXPECT_TRUE(open(Dialog::shop).child("ListView_2").getChildren().empty());
}

} // namespace
} // namespace quillmora
