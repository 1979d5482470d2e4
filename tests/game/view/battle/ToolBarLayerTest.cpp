/*
 * Checks the tool bar within a running battle: choosing and dropping a tool, what a use takes from
 * the board and the stock, buying more, and the hint near the end. Tests set the save and the
 * level row first and then call start(), which builds the battle from them. A tap on a button
 * selects a tool, and a tap on the board spends it. The bar's itemIdx(), the global touch state
 * and the inventory then have to agree, with 0 as the index of no tool.
 */
#include "game/view/battle/panel/ToolBarLayer.h"

#include "game/manager/Global.h"
#include "game/manager/Inventory.h"
#include "support/BattleTest.h"

namespace quillmora {
namespace {

constexpr int brush = Config::TOOL_BRUSH;
constexpr int clear = Config::TOOL_MAGIC_BALL;
constexpr int bomb = Config::TOOL_BOMB;

class ToolBarLayerTest : public BattleTest {
protected:
    // Opens the bar for each test through the saved progress. A test that wants it closed saves a
    // lower level before start().
    ToolBarLayerTest() { save(Config::POINT, ToolBarLayer::firstLevel); }

    static ToolBarLayer& bar() { return parts().clsToolBar; }
    static Label& label(int tool) { return bar().buttonOf(tool).child<Label>("Text"); }
    /// How many were taken of the first goal.
    int taken() const { return goalsOf(level).front().num - parts().goals.getGoals().front().num; }
};

TEST_F(ToolBarLayerTest, ThereIsNoBarBeforeItsLevelIsOpen) {
    // One level short of the threshold, so the tap on the button must select nothing.
    save(Config::POINT, ToolBarLayer::firstLevel - 1);
    start({"Y Y Y"});
    tap(bar().buttonOf(brush));
    EXPECT_EQ(bar().itemIdx(), 0);
}

TEST_F(ToolBarLayerTest, SelectingSwitchingAndDropping) {
    start({"Y Y Y"});
    tap(bar().buttonOf(brush));
    // Tapping another button switches straight to that tool, without dropping the first one in
    // between.
    tap(bar().buttonOf(bomb));
    EXPECT_EQ(bar().itemIdx(), bomb);
    EXPECT_TRUE(global().touchStateTool);
    // The use has three states: empty while a tool is held, false once it is dropped, and true
    // once it is spent.
    EXPECT_EQ(global().touchStateToolUse, std::nullopt);

    tap(bar().buttonOf(bomb));
    EXPECT_EQ(bar().itemIdx(), 0);
    EXPECT_EQ(global().touchStateToolUse, false);

    tap(bar().buttonOf(brush));
    // A tap beside the board drops the tool as a second tap on its button does, and the stock
    // stays at three.
    tap(Vector2D{320, 950});
    EXPECT_EQ(bar().itemIdx(), 0);
    EXPECT_EQ(inventory::itemCount(brush), 3);
}

TEST_F(ToolBarLayerTest, TheChosenToolIsLitOnTheBarWhereItsButtonStands) {
    start({"Y Y Y"});
    for (const int tool : {brush, clear, bomb}) {
        SCOPED_TRACE(tool);
        const Button& button = bar().buttonOf(tool);
        EXPECT_EQ(button.child("icon").worldPosition(), button.worldPosition());
        tap(button);
        // Kept in a local vector, so that the iterator found and the end it is compared with
        // belong to the same container.
        const std::vector<Node*> onBar = bar().getChildren();
        const auto lit = std::ranges::find_if(onBar, [tool](const Node* node) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            return sprite && sprite->getPictureName() == goodsData().at(tool).litFrame();
        });
        ASSERT_NE(lit, onBar.end());
        EXPECT_EQ((*lit)->getPosition(), button.getPosition());
    }
}

TEST_F(ToolBarLayerTest, FreeUsesGoFirstAndCostNeitherMoveNorStamina) {
    // One free use from the level and three in stock make the "x4" on the button.
    level.tool[brush] = 1;
    const int power = saved(Config::POWER);
    start({"R G B", "Y Y Y"});
    EXPECT_EQ(label(brush).getString(), "x4");
    // The label has a colour of its own while a free use is left and falls back to the default
    // after it.
    EXPECT_NE(label(brush).getTextColor(), Rgba{});

    useTool(brush, {0, 0});
    // The first use comes out of the level's allowance, so the stock is still three; the second
    // takes it to two.
    EXPECT_EQ(inventory::itemCount(brush), 3);
    EXPECT_EQ(label(brush).getTextColor(), Rgba{});
    EXPECT_EQ(global().touchStateToolUse, true);
    useTool(brush, {0, 0});
    EXPECT_EQ(label(brush).getString(), "x2");
    EXPECT_EQ(inventory::itemCount(brush), 2);
    EXPECT_EQ(parts().goals.getMoves(), level.moves);
    EXPECT_EQ(saved(Config::POWER), power);
}

TEST_F(ToolBarLayerTest, WhatEachToolTakes) {
    struct Case {
        int tool;
        MapCell place;
        int reds;
        bool isSpent = true;
    };
    // A row of stars covers the pieces of the row above and is no row of its own. So the red at 1,
    // 1 is covered, the blocks fill row 3, and the blast piece stands at 1, 4.
    const BoardRows rows{"R R R R R c K", "R R R R R # #", "  *",
                         "R R R R R # #", "# # # # # # #", "R h R # Y Y Y"};
    // A goal of 99 reds cannot be reached here, nor will the monster's health run out, so no case
    // ends the battle.
    level.target = {{2, 99}};
    recruit({1061});
    field({"hp = 90000"});
    level.targetmonster = 0;
    // The blast piece counts as a red too: the brush on it takes 3. The clearing tool takes 5 + 4
    // + 5 + 3 = 17, as the covered red loses only its cover. A tool on a cell where it does
    // nothing is not spent, while lifting a cover or removing the convert piece spends it for no
    // reds.
    for (const auto [tool, place, reds, isSpent] : {
             Case{brush, {0, 0}, 1},
             Case{brush, {1, 1}, 0},
             Case{brush, {1, 4}, 3},
             Case{brush, {5, 0}, 0},
             Case{brush, {6, 0}, 0, false},
             Case{brush, {3, 3}, 0, false},
             Case{clear, {0, 0}, 17},
             Case{clear, {5, 0}, 0, false},
             Case{bomb, {0, 0}, 5},
             Case{bomb, {0, 4}, 4},
         }) {
        SCOPED_TRACE(fmt::format("tool {} on {}, {}", tool, place.x, place.y));
        // Exactly one in stock, so the count afterwards tells whether it was spent.
        save(Config::Storage, {{tool, 1}});
        start(rows);
        useTool(tool, place);
        EXPECT_EQ(taken(), reds);
        // The hero attacks for reds only, so the monster is hurt exactly when some were taken.
        EXPECT_EQ(monster().getHp() < 90000, reds > 0);
        EXPECT_EQ(bar().countOf(tool), isSpent ? 0 : 1);
        EXPECT_EQ(bar().itemIdx(), 0);
        EXPECT_EQ(flyingPieces(), 0);
    }
}

TEST_F(ToolBarLayerTest, AnEmptyButtonSellsPacks) {
    save(Config::Storage, {});
    save(Config::DIAMOND, 120);
    start({"Y Y Y"});
    tap(bar().buttonOf(brush));
    run(popInSeconds);
    press("btnDel");
    // The label counts tools and not packs. It stays at 2, one pack, so adding one makes 4 tools
    // for 100 of the 120 diamonds.
    EXPECT_EQ(textAt("labelCount"), "2");
    press("btnAdd");
    EXPECT_EQ(textAt("labelPrice"), "100");
    press("btnBuy");
    EXPECT_FALSE(isOpen(Dialog::buyToolItem));
    EXPECT_EQ(saved(Config::DIAMOND), 20);
    EXPECT_EQ(label(brush).getString(), "x4");

    tap(bar().buttonOf(bomb));
    run(popInSeconds);
    press("btnBuy");
    // The 20 diamonds left do not cover a pack: the shop opens above the purchase, which stays
    // open, and nothing is charged.
    EXPECT_TRUE(isOpen(Dialog::shop));
    EXPECT_TRUE(isOpen(Dialog::buyToolItem));
    EXPECT_EQ(saved(Config::DIAMOND), 20);
    EXPECT_EQ(bar().countOf(bomb), 0);
}

TEST_F(ToolBarLayerTest, AToolBoughtThroughTheShopShowsOnTheBar) {
    save(Config::Storage, {});
    save(Config::DIAMOND, 50);
    start({"Y Y Y"});
    open(Dialog::shop, {.num = ShopTab::tools});
    press("ListView_1/Panel_1/Panel_2");
    run(popInSeconds);
    press("btnBuy");
    // The purchase was made outside the bar, whose label has to follow during the same battle.
    EXPECT_EQ(label(brush).getString(), "x2");
}

TEST_F(ToolBarLayerTest, TheHintComesOnceInARunWhenThreeMovesAreLeft) {
    // One line takes the moves from four to three, which is when the ring shows around the
    // clearing tool.
    level.moves = 4;
    start({"R R R", "Y Y Y"});
    const Node& ring = bar().child("hintAni");
    EXPECT_FALSE(ring.isVisible());
    playLine({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_TRUE(ring.isVisible());
    EXPECT_EQ(ring.getPosition(), bar().buttonOf(clear).getPosition());
    useTool(brush, {0, 0});
    EXPECT_FALSE(ring.isVisible());

    // Begins at three moves with no line played, and the ring stays hidden.
    level.moves = 3;
    start({"Y Y Y"});
    EXPECT_FALSE(bar().child("hintAni").isVisible());
}

} // namespace
} // namespace quillmora
