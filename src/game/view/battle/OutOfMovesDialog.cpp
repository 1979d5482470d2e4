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
#include "platform/ui/Button.h"
#include "sdk/QorvSdkData.h"
#include "sdk/TalkingData.h"

namespace quillmora {
namespace {

constexpr std::size_t slotCount = 3;
constexpr double slotSpacing = 130;

int stones() {
    return sharedManager().readData(Config::Relive);
}

int price() {
    return toolShopData().at(ItemIndex::Relive_ID).price;
}

bool pay() {
    if (stones() > 0) {
        sharedManager().saveData(Config::Relive, stones() - 1, true);
        return true;
    }
    if (!inventory::spend(inventory::diamonds, price()))
        return false;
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
    const Goals& goals = param.data;
    // The layout is made for three goals; fewer move towards the middle.
    const double shift = static_cast<double>(slotCount - goals.size()) * slotSpacing / 2;
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        const std::string number = std::to_string(slot + 1);
        auto& image = child<Sprite>("Sprite_" + number);
        auto& text = child<Label>("Text_" + number);
        Node& guo = child("guo_" + number);
        for (Node* part : std::initializer_list<Node*>{&image, &text, &guo})
            part->setPositionX(part->getPosition().x + shift).setVisible(false);
        if (slot >= goals.size())
            continue;

        const Goal& goal = goals[slot];
        image.displayFrame(goal.frame()).setScale(goal.isMonster() ? 0.7 : 1).setVisible(true);
        text.setString(goal.num).setVisible(!goal.isMet());
        guo.setVisible(goal.isMet());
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

void OutOfMovesDialog::tick() {
    if (--time >= 0) {
        child<Label>("Text_9").setString(time);
        return;
    }
    fail();
    QorvSdkData::initAdView(AdPlace::gift);
}

void OutOfMovesDialog::goOn() {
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
