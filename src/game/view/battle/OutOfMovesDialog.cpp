/*
 * Runs a countdown during which the player may pay for more moves. Opening fills the labels and
 * starts a one-second timer; after that the continue button pays, closes the dialog and raises a
 * global event, while the close button or the end of the time leads to the failure scene. The
 * stones and diamonds are read from the shared stores at each use, so the labels and the payment
 * work from the same numbers.
 */
#include "game/view/battle/OutOfMovesDialog.h"

#include "game/const/ItemIndex.h"
#include "game/const/Language.h"
#include "game/data/ShopTables.h"
#include "game/data/TollgateData.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/DialogManager.h"
#include "game/manager/Inventory.h"
#include "game/manager/SceneManager.h"
#include "game/manager/SharedManager.h"
#include "game/view/battle/BattleEvent.h"
#include "game/view/comm/GoalSlots.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "sdk/DPayCenter.h"
#include "sdk/QorvSdkData.h"
#include "sdk/TalkingData.h"

namespace quillmora {
namespace {

int stones() {
    return sharedManager().readData(Config::Relive);
}

int price() {
    return toolShopData().at(ItemIndex::Relive_ID).price;
}

// A stone is spent before the diamonds are looked at: with 2 stones and any number of diamonds,
// one stone goes and the diamonds stay. False means that nothing was taken.
bool pay() {
    if (stones() > 0) {
        sharedManager().saveData(Config::Relive, stones() - 1, true);
        return true;
    }
    // The battle shows no diamonds, so no counter is told of the price.
    if (inventory::held(inventory::diamonds) < price())
        return false;
    inventory::addQuietly(inventory::diamonds, -price());
    sharedManager().flush();
    // Runs after the deduction, so the last argument is the balance left: 100 held at a price of
    // 30 reports 70.
    TalkingData::onPurchase("复活石", 1, price(), inventory::held(inventory::diamonds));
    return true;
}

} // namespace

OutOfMovesDialog::OutOfMovesDialog(BattleDialogParam param)
    : DialogBase("OutOfMovesDialog.csb"), param(std::move(param)) {}

void OutOfMovesDialog::onEnter() {
    child<Label>("Text_6").setString(Language::Steps_Have_Exhausted);
    child<Label>("Text_7").setString(tollgateData().at(param.id).pointName);
    child<Label>("Text_8").setString("+5 " + Language::Game_moveStep);
    onClick(child<Button>("Button_1").setTitleText(Language::Continue), [this] { goOn(); });
    onClick(child<Button>("closeButton"), [this] { fail(); });
    showGoals();
    updateData();
    countdown = schedule([this] { tick(); }, 1);
    QorvSdkData::showBanner();
}

void OutOfMovesDialog::onClosed() {
    QorvSdkData::hideBanner();
}

void OutOfMovesDialog::showGoals() {
    showGoalSlots(*this, param.data);
    for (int slot = 1; slot <= goalSlots; ++slot) {
        Node& tick = child(fmt::format("guo_{}", slot)).setVisible(false);
        // Slots count from 1 and goals from 0. With two goals, a third slot stops here with its
        // tick hidden, as `param.data[2]` does not exist.
        if (slot > std::ssize(param.data))
            continue;
        const Goal& goal = param.data[slot - 1];
        child(fmt::format("Sprite_{}", slot)).setScale(goal.isMonster() ? 0.7 : 1);
        child(fmt::format("Text_{}", slot)).setVisible(!goal.isMet());
        tick.setVisible(goal.isMet());
    }
}

void OutOfMovesDialog::updateData() {
    const bool hasStone = stones() > 0;
    child<Label>("Text_5").setString(hasStone ? fmt::format("1 ({})", stones()) : std::to_string(price()));
    child<Label>("Text_10").setString(hasStone ? Language::Use_Stone : Language::Use_Diamonds);
    for (const char* picture : {"Sprite_4", "Sprite_5"})
        child<Sprite>(picture).displayFrame(
            goodsData().at(hasStone ? ItemIndex::Relive_ID : ItemIndex::Diamond).frame());
}

// A start value of 3 shows 2, 1 and 0, and the fourth tick fails the battle.
void OutOfMovesDialog::tick() {
    if (--time >= 0) {
        child<Label>("Text_9").setString(time);
        return;
    }
    fail();
    QorvSdkData::initAdView(AdPlace::gift);
}

void OutOfMovesDialog::goOn() {
    // The moves come from the channel's pack, so without it nothing is sold and the time runs on.
    if (!dPayCenter().getShopDataById(Config::PLAY_ID6)) {
        logError("the channel {} has no product {}, the extra moves of a continue", dPayCenter().platform,
                 Config::PLAY_ID6);
        return;
    }
    // Stopped before paying, so the time cannot run out while the diamond shop is open.
    countdown.stop();
    if (!pay()) {
        updateData();
        openDiamondShop();
        return;
    }
    close();
    dipatchGlobalEvent(BattleEvent::OnUpDataMoves);
}

void OutOfMovesDialog::fail() {
    close();
    sceneManager().changeScene(Scene::CollectedFailure, {param.id});
}

} // namespace quillmora
