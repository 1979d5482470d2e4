/*
 * Drives the bag dialog as a player would: it sets holdings in the save, opens the dialog, presses
 * cells and buttons, and reads back the texts shown and the save. Cells are named by line and
 * place, counted from 1, with three to a line.
 */
#include "game/manager/Inventory.h"
#include "platform/render/Sprite.h"
#include "support/GameTest.h"

namespace quillmora {
namespace {

class BagTest : public GameTest {
protected:
    using Counts = std::vector<std::string>;

    // Reads the counts in the order of the list and skips hidden cells, so an item that is used up
    // drops out of the result.
    static Counts shownCounts() {
        Counts counts;
        for (const Node* line : dialog().child("ListView_1").getChildren())
            for (const Node* cell : line->getChildren())
                if (cell->isShowing())
                    counts.push_back(
                        textAt(fmt::format("ListView_1/{}/{}/Text_count", line->getName(), cell->getName())));
        return counts;
    }

    void inspect(int line, int cell) {
        press(fmt::format("ListView_1/Panel_{}/Panel_{}", line, cell));
        run(0.4);
    }

    static bool isCardShown() { return dialog().child("Panel_show").isVisible(); }
};

TEST_F(BagTest, ListsWhatIsHeldInItsOrder) {
    open(Dialog::playPack);
    EXPECT_EQ(shownCounts(), (Counts{"2", "3", "2", "2"}));
    press("Button_close");

    save(Config::KEY, 7);
    // Each count equals its item's id, so the numbers shown below name the items.
    save(Config::Storage, {{63, 63}, {64, 64}, {65, 65}, {66, 66}, {67, 67}, {68, 68}, {69, 69}});
    open(Dialog::playPack);
    // 63 is not listed, and 65 comes before 64, so the order is not that of the ids.
    EXPECT_EQ(shownCounts(), (Counts{"2", "7", "65", "64", "66", "67", "68", "69"}));
    const auto icon = [](int line, int cell) {
        return dialog()
            .child<Sprite>(fmt::format("ListView_1/Panel_{}/Panel_{}/Image_icon", line, cell))
            .getPictureName();
    };
    EXPECT_EQ(icon(1, 2), "battle/icon_kay.png");
    EXPECT_EQ(icon(1, 3), "battle/map_element_066.png");
    EXPECT_EQ(icon(2, 3), "ui/map_element_potion_1.png");
    EXPECT_EQ(icon(3, 2), "ui/map_element_potion_3.png");
}

TEST_F(BagTest, PotionsFillUpToTheLimitAndNeverBelowNone) {
    struct Case {
        int power, potions, powerAfter, potionsAfter;
    };
    constexpr int mediumPotion = 68;
    // Takes the resurrection stones out of the list, so that the potion is in the first cell.
    save(Config::Relive, 0);
    for (const auto& [power, potions, powerAfter, potionsAfter] :
         {Case{0, 1, 15, 0}, Case{0, 3, 25, 1}, Case{24, 2, 25, 1}, Case{25, 1, 25, 1}, Case{30, 1, 30, 1}}) {
        SCOPED_TRACE(fmt::format("{} stamina, {} potions", power, potions));
        save(Config::POWER, power);
        save(Config::Storage, {{mediumPotion, potions}});
        enterBlankScene();
        open(Dialog::playPack);
        inspect(1, 1);
        press("Panel_show/Button_use");
        // The second press must do nothing once the potions are gone or the stamina is at 25. From
        // 0 with three potions, the first gives 15 and the second only the 10 that still fit.
        press("Panel_show/Button_use");
        EXPECT_EQ(saved(Config::POWER), powerAfter);
        EXPECT_EQ(inventory::itemCount(mediumPotion), potionsAfter);
        EXPECT_EQ(shownCounts(), potionsAfter > 0 ? Counts{std::to_string(potionsAfter)} : Counts{});
    }
}

TEST_F(BagTest, TheCardKeepsItsEntryUntilATouchOrTenSecondsSendItAway) {
    open(Dialog::playPack);
    inspect(1, 2);
    EXPECT_FALSE(dialog().child("Panel_show/Button_use").isVisible());
    // While the card is open, this touch only sends it away; the name stays that of the brush
    // until it has gone.
    inspect(1, 1);
    EXPECT_EQ(textAt("Panel_show/Text_itemName"), "Brush");
    run(0.2);
    EXPECT_FALSE(isCardShown());

    inspect(1, 1);
    EXPECT_EQ(textAt("Panel_show/Text_itemName"), "Resurrection Stone");
    // With the 0.4 seconds of `inspect`, the card has now been up for 9.9 seconds.
    run(9.5);
    EXPECT_TRUE(isCardShown());
    run(1);
    EXPECT_FALSE(isCardShown());
}

TEST_F(BagTest, AKeyLeadsToTheChestRoom) {
    save(Config::KEY, 1);
    open(Dialog::playPack);
    inspect(1, 2);
    press("Panel_show/Button_use");
    EXPECT_TRUE(isOn(Scene::Key));
    // Going to the chest room does not spend the key.
    EXPECT_EQ(saved(Config::KEY), 1);
}

} // namespace
} // namespace quillmora
