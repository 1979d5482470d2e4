/*
 * Lets the player claim star rewards one milestone after another. The saved record holds the
 * number of claims in starID and the star total in count, and the helpers read it afresh on each
 * call, so they follow a claim as soon as it is saved. A claim saves and grants first; the
 * animation then runs from sendPrizeOff to bringNextPrize, and the button stays off until the next
 * prize has settled.
 */
#include "game/view/star/StarExDialog.h"

#include "game/const/Language.h"
#include "game/const/Sound.h"
#include "game/data/RewardTables.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/SharedManager.h"
#include "game/manager/TipsManager.h"
#include "game/util/LabelStyle.h"
#include "game/view/comm/Banner.h"
#include "game/view/comm/Rewards.h"
#include "game/view/dataCenter/UserAccountDataCenter.h"
#include "platform/action/Actions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quillmora {
namespace {

StarRecord stars() {
    return sharedManager().readData(Config::Star);
}

bool areAllClaimed() {
    // starID counts claims, so it reaches the table's size when the last milestone is claimed.
    return stars().starID >= starData().size();
}

/// The last one, once all are claimed. A save may count more claims than there are milestones.
const StarRow& nextMilestone() {
    // Rows are looked up from 1. With ten milestones, 0 claims give row 1, 9 give row 10, and 10
    // or more still give row 10.
    return starData().at(std::min(stars().starID, starData().size() - 1) + 1);
}

bool canClaim() {
    return !areAllClaimed() && stars().count >= nextMilestone().starNum;
}

} // namespace

void StarExDialog::onEnter() {
    child<Text>("Text_1").setString(Language::Stars_Exchange);
    Color::setLableShadows(*this, {"Text_1", "Text_goods", "Text_goodsNum"});
    onClick(child<Button>("Button_ok").setTitleText(Language::Determine_Exchange), [this] { claim(); },
            {.url = Sound::SOUND_RECEIVE});
    showMilestone();
    showBannerUntilClosed(*this, child<Control>("closeButton"));
}

void StarExDialog::showMilestone() {
    const StarRow& milestone = nextMilestone();
    // Once all are claimed, the picture is left as it is.
    if (!areAllClaimed())
        child<Sprite>("Sprite_1").displayFrame(goodsData().at(milestone.goodsID).frame());
    child<Text>("Text_goods").setString(fmt::format("x {}", milestone.goodsNum));
    child<Text>("Text_goodsNum").setString(fmt::format("{} / {}", stars().count, milestone.starNum));
    setTintedEnabled(child<Button>("Button_ok"), canClaim());
}

void StarExDialog::claim() {
    // Copied before the save below, because raising starID makes nextMilestone() return the
    // following row.
    const Reward reward{nextMilestone().goodsID, nextMilestone().goodsNum};
    // Must come before showMilestone, because it clones the prize while the sprite still has the
    // claimed picture.
    sendPrizeOff();
    // The star total is written back unchanged; only the number of claims rises.
    sharedManager().saveData(Config::Star, {.starID = stars().starID + 1, .count = stars().count});
    grantReward(reward, "星星兑换获得");
    announceReward(reward, " ");

    showMilestone();
    // showMilestone may just have enabled the button. It is switched off so that no second claim
    // starts during the animation.
    child<Button>("Button_ok").setTouchEnabled(false);
    if (!canClaim())
        performWithDelay([] { TipsManager::ShowText(Language::Star_Exchange_Get, rewardTipSize); }, 0.8);
    userAccountDataCenter().saveAllUserDataToServer();
}

void StarExDialog::sendPrizeOff() {
    Node& rays = child("Image_2");
    // The rays may still be fading in from the last round, which would work against the fade-out.
    rays.stopAllActions();
    rays.runAction(
        sequence(spawn(scaleBy(0.2, 1.5), rotateTo(1, 180)), spawn(rotateTo(1, 360), fadeOut(0.5))));

    Node& prize = addChild(child("Sprite_1").clone(), 3).setName("claimedPrize");
    // The copy grows to 1.5 times its size, shrinks to 1.2, then flies up and fades. The whole
    // takes about 2.5 seconds, and only then does the next prize come.
    prize.runAction(sequence(scaleBy(0.2, 1.5), scaleBy(0.8, 0.8), delay(0.5), moveBy(0.2, {0, -20}),
                             spawn(moveBy(0.8, {0, 800}), fadeOut(0.5)), removeSelf(),
                             call([this] { bringNextPrize(); })));
    child("Sprite_1").setVisible(false);
    child("Text_goods").setVisible(false);
}

void StarExDialog::bringNextPrize() {
    // The rays were left enlarged, turned and faded out, so they are reset before they fade in
    // again.
    child("Image_2").setScale(1).setRotation(0).setOpacity(0).runAction(fadeIn(0.3));
    const auto settle = [this] {
        child("Text_goods").setVisible(true);
        // Asked again here, so the button comes back only if the next milestone has been reached.
        child<Button>("Button_ok").setTouchEnabled(canClaim());
    };
    child("Sprite_1")
        .setScale(0)
        .setVisible(true)
        .runAction(sequence(scaleTo(0.3, 1.5), scaleTo(0.3, 1), call(settle)));
}

} // namespace quillmora
