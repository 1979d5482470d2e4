/*
 * Opens the gift packs and the gift for a first payment, takes them with hurried double taps, and
 * checks the tips, the saved goods and the number of heroes. The packs depend on the saved isNo
 * and on the sales channel, while the last gift needs isDiamond to be set, which a purchase in the
 * shop does. Restarts in between show that grants and their marks are in the save and not just in
 * memory.
 */
#include "game/manager/Inventory.h"
#include "game/manager/RoleDataManager.h"
#include "platform/animation/Armature.h"
#include "platform/animation/Particles.h"
#include "platform/ui/Control.h"
#include "sdk/DPayCenter.h"
#include "support/GameTest.h"

namespace quillmora {
namespace {

constexpr int giftHero = 1101;

class GiftDialogsTest : public GameTest {
protected:
    GiftDialogsTest() {
        // Emptied so that the tests can compare whole amounts instead of differences.
        save(Config::Storage, {});
        save(Config::Relive, 0);
        save(Config::KEY, 0);
    }

    /// Taps the button twice, waits for the dialog to leave and gives back the tips that it showed.
    std::vector<std::string> take(DialogName<> gift, double hesitation = 0) {
        enterBlankScene();
        open(gift);
        // Lets the open gift run for a while before the taps, which the tests that skip time need
        // for its countdown to catch up.
        run(hesitation);
        press("Button_1");
        // Comes before the dialog has had its 0.6 seconds to leave, as from an impatient player,
        // and must not grant the goods again.
        press("Button_1");
        run(0.6);
        return tips();
    }

    // The saved list is kept by type and not by id, so the hero is counted at whichever level it
    // is owned.
    static std::size_t heroesOfItsType() { return saved(Config::pet(roleData().at(giftHero).type)).size(); }
};

/// The names of what moves on its own under the node: emitters and armatures at play.
std::vector<std::string> livelyParts(const Node& node) {
    std::vector<std::string> lively;
    for (const Node* part : node.getChildren()) {
        // An armature that has stopped is as good as a picture, whereas an emitter counts whatever
        // its state.
        const auto* armature = dynamic_cast<const Armature*>(part);
        if (dynamic_cast<const Particles*>(part) || (armature && armature->isPlaying()))
            lively.push_back(part->getName());
        // The deeper parts follow their parent's name. The node passed in is not examined itself,
        // just what lies below it.
        std::ranges::move(livelyParts(*part), std::back_inserter(lively));
    }
    return lively;
}

TEST_F(GiftDialogsTest, APacksPictureStandsStill) {
    for (const DialogName<> gift :
         {Dialog::fristGift, Dialog::fristGiftStar, Dialog::fristGiftTool, Dialog::fristGiftTop}) {
        open(gift);
        EXPECT_EQ(livelyParts(dialog()), std::vector<std::string>{}) << gift.path;
        dialog().close();
    }
}

TEST_F(GiftDialogsTest, TheFirstPacksSellOnceAndOnlyWhenTheSaveAllows) {
    // The rounds share one save: with 0 neither pack sells, with 1 the first one does, and with 2
    // both do. The pack bought in the second round is therefore tapped again in the third.
    for (const int isNo : {0, 1, 2}) {
        SCOPED_TRACE(isNo);
        save(Config::isNo, isNo);
        // A pack that is not on sale keeps its button's picture, tinted.
        for (const auto& [pack, onSale] :
             {std::pair{Dialog::fristGift, isNo >= 1}, {Dialog::fristGiftStar, isNo >= 2}}) {
            enterBlankScene();
            open(pack);
            const auto& button = dialog().child<Control>("Button_1");
            EXPECT_EQ(button.isTouchEnabled(), onSale);
            EXPECT_TRUE(button.isBright());
            EXPECT_EQ(button.getColor(), (onSale ? Rgba{} : Rgba{117, 117, 117}));
        }
        take(Dialog::fristGift);
        EXPECT_EQ(saved(Config::isFrist).frist, isNo >= 1 ? 1 : 0);
        take(Dialog::fristGiftStar);
        EXPECT_EQ(saved(Config::isFrist).fristStar, isNo >= 2 ? 1 : 0);
        // A pack that was sold closes, and one that was refused stays open.
        EXPECT_EQ(isOpen(Dialog::fristGiftStar), isNo < 2);
    }
    restartAfterKill();
    // This is the total after twelve taps, three rounds of two packs tapped twice, so a repeated
    // grant of keys would show here.
    EXPECT_EQ(saved(Config::KEY), 3);
}

TEST_F(GiftDialogsTest, APackThatTheChannelLacksGrantsNothingAndCanBeTriedAgain) {
    save(Config::isNo, 2);
    dPayCenter().platform = "other";
    take(Dialog::fristGiftStar);
    // One error for each of the two taps: the first failure leaves the button working, so the
    // second tap gets as far as the first.
    EXPECT_EQ(takeErrors().size(), 2U);
    EXPECT_TRUE(isOpen(Dialog::fristGiftStar));
    EXPECT_EQ(saved(Config::isFrist).fristStar, 0);
    // A failed purchase must not count as a payment, or it would unlock the gift for one.
    EXPECT_EQ(saved(Config::isDiamond), 0);
}

TEST_F(GiftDialogsTest, TheToolPackGivesWhatItShowsEveryTime) {
    for (const int packs : {1, 2}) {
        open(Dialog::fristGiftTool);
        press("btnBuy");
        // The expected amounts are read from the labels, without their first character, while the
        // dialog is still there. A label that says 5 asks for 5 tools after the first pack and 10
        // after the second.
        for (const auto& [label, tool] : {std::pair{"label1", Config::TOOL_BRUSH},
                                          {"label2", Config::TOOL_MAGIC_BALL},
                                          {"label3", Config::TOOL_BOMB}})
            EXPECT_EQ(inventory::itemCount(tool), packs * std::stoi(textAt(label).substr(1)));
        run(0.6);
        EXPECT_FALSE(isOpen(Dialog::fristGiftTool));
    }
    const ItemCounts tools = saved(Config::Storage);
    restartAfterKill();
    EXPECT_EQ(saved(Config::Storage), tools);
}

TEST_F(GiftDialogsTest, TheTopUpGiftLeadsToTheShopAndThenPaysOnce) {
    const std::size_t heroesBefore = heroesOfItsType();
    open(Dialog::fristGiftTop);
    EXPECT_EQ(textAt("Button_1"), "Top");
    // No countdown here, because the time limit belongs to other channels.
    EXPECT_FALSE(dialog().child("Text_2").isVisible());
    press("Button_1");
    run(popInSeconds);
    // Buying in the shop is what turns the gift from a way there into something to take.
    press("ListView_2/item_1/Button_1");

    // More than eleven days, and the hero is still among the goods: on this channel the offer does
    // not run out.
    skipTime(1'000'000);
    EXPECT_EQ(take(Dialog::fristGiftTop, 2), std::vector<std::string>{"Poppy*1, Brush*5, Stone*2"});
    EXPECT_FALSE(isOpen(Dialog::fristGiftTop));
    restartAfterKill();
    EXPECT_TRUE(take(Dialog::fristGiftTop).empty());
    EXPECT_EQ(heroesOfItsType(), heroesBefore + 1);
    EXPECT_EQ(inventory::itemCount(Config::TOOL_BRUSH), 5);
    EXPECT_EQ(saved(Config::Relive), 2);
}

TEST_F(GiftDialogsTest, WhoeverOwnsTheHeroAtAnyLevelGetsNoSecond) {
    // The same hero at another level, under an id of its own. A check for giftHero alone would
    // miss it and grant a second one.
    ASSERT_TRUE(roleDataManager().addRole(giftHero + 4));
    const std::size_t heroesBefore = heroesOfItsType();
    save(Config::isDiamond, 1);
    EXPECT_EQ(take(Dialog::fristGiftTop), std::vector<std::string>{"Brush*5, Stone*2"});
    EXPECT_EQ(heroesOfItsType(), heroesBefore);
}

TEST_F(GiftDialogsTest, OtherChannelsGiveTheHeroOnlyWithinADayOfTheFirstLook) {
    dPayCenter().platform = "other";
    // The first look starts the day, even though nothing has been paid yet.
    dialogManager().open(Dialog::fristGiftTop);
    EXPECT_EQ(textAt("Text_2"), "24:00:00");
    save(Config::isDiamond, 1);

    // Leaves 400 of the day's 86,400 seconds, so the hero is still included after the one second
    // of hesitation.
    skipTime(86'000);
    EXPECT_EQ(take(Dialog::fristGiftTop, 1), std::vector<std::string>{"Poppy英雄x1, 刷子x5, 复活石x2"});
}

TEST_F(GiftDialogsTest, AfterThatDayOnlyTheGoodsAreLeft) {
    dPayCenter().platform = "other";
    open(Dialog::fristGiftTop);
    save(Config::isDiamond, 1);

    // Exactly one day: the limit itself is already too late, and the hero is dropped while the
    // other goods remain.
    skipTime(86'400);
    EXPECT_EQ(take(Dialog::fristGiftTop, 1), std::vector<std::string>{"刷子x5, 复活石x2"});
    EXPECT_FALSE(roleDataManager().hasCacheRoleDataByID(giftHero));
}

} // namespace
} // namespace quillmora
