/*
 * Tests the dialog that pays rewards for collected stars, and the list of levels that can still
 * yield more. Milestones are claimed in order, with starID as the number already claimed; the star
 * count is compared with the next requirement but not reduced. The tests place the player next to
 * a boundary, press the button and read back both the labels and the saved values.
 */
#include "game/manager/Global.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

#include <limits>

namespace quillmora {
namespace {

using StarDialogsTest = GameTest;

// Longer than the animation of one claim, during which further presses are ignored.
constexpr double claimSeconds = 3.2;

TEST_F(StarDialogsTest, AMilestoneNeedsExactlyItsStarsAndSpendsNone) {
    save(Config::BLUE, 0);
    save(Config::Star, {.starID = 1, .count = 19});
    open(Dialog::star);
    press("Button_ok");
    EXPECT_EQ(textAt("Text_goodsNum"), "19 / 20");
    EXPECT_EQ(saved(Config::BLUE), 0);
    press("closeButton");

    // Changes the saved record in place, so starID stays 1 and the count alone reaches the
    // requirement.
    saved(Config::Star).count = 20;
    open(Dialog::star);
    press("Button_ok");
    run(1);
    EXPECT_EQ(tips(), (std::vector<std::string>{"Congratulations, you get50 Blue Rune",
                                                "Lack of stars, going to get more stars"}));
    run(claimSeconds);
    // The 20 stars are still there, but the next milestone needs 30, so this press pays nothing.
    press("Button_ok");
    EXPECT_EQ(textAt("Text_goodsNum"), "20 / 30");
    EXPECT_EQ(textAt("Text_goods"), "x 1000");
    EXPECT_EQ(saved(Config::Star).starID, 2);
    EXPECT_EQ(saved(Config::BLUE), 50);
}

TEST_F(StarDialogsTest, AllMilestonesPayOnceEachThoughTappedDuringTheirAnimation) {
    for (const auto entry : {Config::YELLOW, Config::BLUE, Config::DIAMOND})
        save(entry, 0);
    save(Config::Storage, {});
    save(Config::Star, {.starID = 0, .count = 300});
    open(Dialog::star);
    // One round more than there are milestones, with two presses in each. The second press must
    // not claim another, and round 31 must leave starID at 30.
    for (int claims = 1; claims <= 31; ++claims) {
        press("Button_ok");
        press("Button_ok");
        ASSERT_EQ(saved(Config::Star).starID, std::min(claims, 30));
        run(claimSeconds);
    }
    EXPECT_EQ(textAt("Text_goodsNum"), "300 / 300");
    restart();
    EXPECT_EQ(saved(Config::YELLOW), 50200);
    EXPECT_EQ(saved(Config::BLUE), 4650);
    EXPECT_EQ(saved(Config::DIAMOND), 930);
    EXPECT_EQ(saved(Config::Storage), (ItemCounts{{64, 15}, {65, 15}}));
}

TEST_F(StarDialogsTest, WithEveryMilestoneClaimedTheLastOnesFiguresStandBesideTheDialogsOwnPicture) {
    // A starID far past the last milestone has to be treated like 30: it must neither overflow nor
    // be used to look up a milestone that does not exist.
    for (const int claimed : {30, std::numeric_limits<int>::max()}) {
        save(Config::Star, {.starID = claimed, .count = 300});
        open(Dialog::star);
        EXPECT_EQ(textAt("Text_goodsNum"), "300 / 300");
        EXPECT_EQ(textAt("Text_goods"), "x 500");
        EXPECT_EQ(dialog().child<Sprite>("Sprite_1").getPictureName(), "ui/rewards/star_chest.png");
        const auto& button = dialog().child<Button>("Button_ok");
        EXPECT_FALSE(button.isTouchEnabled());
        EXPECT_EQ(button.getColor(), (Rgba{117, 117, 117}));
        press("closeButton");
    }
}

TEST_F(StarDialogsTest, AKillRightAfterAClaimKeepsBothTheClaimAndItsTools) {
    save(Config::Storage, {});
    save(Config::Star, {.starID = 3, .count = 40});
    open(Dialog::star);
    press("Button_ok");
    // A control for the kill below: this value is saved after the claim and must be lost, while
    // the claim and its tools are kept.
    save(Config::KEY, 99);
    restartAfterKill();
    ASSERT_NE(saved(Config::KEY), 99) << "a kill loses what was not flushed";
    EXPECT_EQ(saved(Config::Star).starID, 4);
    EXPECT_EQ(saved(Config::Storage), (ItemCounts{{Config::TOOL_MAGIC_BALL, 3}}));
}

TEST_F(StarDialogsTest, TheListHoldsThePassedLevelsBelowThreeStarsAndStartsThem) {
    save(Config::POINT, 1006);
    // Gives levels 1001 to 1005 the stars 2, 3, 0, 1 and 2.
    for (int levelId = 1001; const int stars : {2, 3, 0, 1, 2})
        sharedManager().saveData(levelId++, {.star = stars});
    const Node& list = open(Dialog::showPoint).child("ListView_1");

    std::string shown;
    for (const Node* line : list.getChildren())
        for (const Node* cell : line->getChildren()) {
            // Cells left over in a line are hidden rather than removed, so they have to be
            // skipped.
            if (!cell->isVisible())
                continue;
            shown += " " + cell->child<Text>("Text_point").getString();
            for (const char* star : {"Image_star1", "Image_star2"})
                shown += cell->child(star).isVisible() ? "*" : "";
        }
    // Level 2 has its three stars and is left out, level 3 appears with none, and 1006, the level
    // the player has reached, is not listed.
    EXPECT_EQ(shown, " 1** 3 4* 5**");

    // This cell is the fourth one shown but holds level 5, so the button must use the level's own
    // id and not its place in the list.
    press("ListView_1/Panel_2/Panel_btn1/Button_dian");
    EXPECT_EQ(global().selChapterId, 1005);
    EXPECT_TRUE(isOpen(Dialog::Embattle));
    EXPECT_TRUE(isOpen(Dialog::showPoint));
}

} // namespace
} // namespace quillmora
