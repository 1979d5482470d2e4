/*
 * Checks the layout of the dialog that presents a hero, once fully open and once from its very
 * first moment. The first test measures the card and its button at two window widths, the second
 * follows the hero from a chest to the middle of the stage.
 */
#include "game/view/comm/Role.h"
#include "sdk/DPayCenter.h"
#include "support/GameTest.h"

namespace quillmora {
namespace {

using ShowPetDialogTest = GameTest;

TEST_F(ShowPetDialogTest, WithoutSharingGreatStandsAloneUnderTheMiddleOfTheCard) {
    for (const double width : {640.0, 852.0}) {
        SCOPED_TRACE(width);
        restart({.width = width});
        enterBlankScene();
        ASSERT_FALSE(dPayCenter().isOpenUmeng);
        open(Dialog::showPet, {.id = 1061});
        const Node& card = dialog().child("bg");
        const Node& great = dialog().child("bg/Button_1");
        EXPECT_FALSE(dialog().child("bg/Button_2").isShowing());
        // Local positions are compared exactly, while world positions pass through transforms and
        // are allowed a tiny error.
        EXPECT_EQ(great.getPosition().x, card.getPosition().x + card.getContentSize().width / 2);
        EXPECT_NEAR(great.worldBounds().center().x, card.worldBounds().center().x, 1e-6);
        EXPECT_NEAR(card.worldBounds().center().x, width / 2, 1e-6);
    }
}

TEST_F(ShowPetDialogTest, FromAChestTheHeroComesIntoViewAtTheChestAndGrowsInTheMiddle) {
    const Vector2D chestAt{200, 300};
    dialogManager().open(Dialog::showPet, {.id = 1061, .isTween = false, .startPoint = chestAt},
                         {.layerOpacity = 0});
    const Role& hero = dialog().child<Role>("nodePetLoc/role");
    // The hero's parent stands in the middle of the stage, so the chest's place becomes an offset
    // from there: on a stage 640 wide, x is 200 - 320 = -120.
    EXPECT_EQ(hero.getPosition(), chestAt - stageSize().center());
    EXPECT_LT((hero.getParent()->convertToWorldSpace(hero.getPosition()) - chestAt).getLength(), 1e-6);
    EXPECT_EQ(hero.getScale(), 0);
    EXPECT_FALSE(dialog().child("bg").isVisible());

    // By now the flight and the growth are over, and only then may the card be visible.
    run(1.35);
    EXPECT_EQ(hero.getPosition(), Vector2D{});
    EXPECT_LT((hero.worldPosition() - stageSize().center()).getLength(), 1e-6);
    EXPECT_EQ(hero.getScale(), 1.5);
    EXPECT_TRUE(dialog().child("bg").isVisible());
}

} // namespace
} // namespace quillmora
