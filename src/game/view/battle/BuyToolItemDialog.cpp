/*
 * Sells a chosen number of packs from one shop row for diamonds. setPacks holds the number and
 * keeps both labels in step with it, and buy charges and delivers from that same number. Opening
 * sends PAUSE, and closing sends RESUME unless the pause dialog is still open.
 */
#include "game/view/battle/BuyToolItemDialog.h"

#include "game/const/Language.h"
#include "game/const/ResPath.h"
#include "game/data/ShopTables.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/DialogManager.h"
#include "game/util/LabelStyle.h"
#include "game/view/battle/BattleEvent.h"
#include "game/view/comm/Counters.h"
#include "game/view/comm/DiamondPayment.h"
#include "game/view/dataCenter/UserAccountDataCenter.h"
#include "platform/ui/Button.h"
#include "sdk/TalkingData.h"

namespace quillmora {

// The row is looked up through this->param because the argument of the same name has been moved
// from by then. This relies on param being declared before row.
BuyToolItemDialog::BuyToolItemDialog(BuyToolItemParam param)
    : DialogBase("node_toolitem_buy.csb"), param(std::move(param)),
      row(toolShopData().at(this->param.index)) {}

void BuyToolItemDialog::onEnter() {
    dipatchGlobalEvent(BattleEvent::PAUSE);
    Color::setLableShadows(*this, {"labelTitle", "labelCount", "labelPrice", "Text_1", "labelMoney"});
    child<Label>("labelTitle").setString(row.des);
    child<Sprite>("imgIco").displayFrame(row.icon + PNG);
    child<Label>("Text_1").setString(Language::Currently_Owns_Diamond);
    showTotal(child<Label>("labelMoney"), inventory::diamonds);
    setPacks(1);

    onClick(child<Button>("btnAdd"), [this] { setPacks(packs + 1); });
    onClick(child<Button>("btnDel"), [this] { setPacks(packs - 1); });
    onClick(child<Button>("btnBuy").setTitleText(Language::Buy_buyStone), [this] { buy(); });
    onClick(child<Button>("closeButton"), [this] { close(); });
}

void BuyToolItemDialog::onClosed() {
    // The shop can be reached from the pause dialog, which is still holding the battle.
    if (!dialogManager().isOpen(Dialog::giveUp.path))
        dipatchGlobalEvent(BattleEvent::RESUME);
    userAccountDataCenter().openShop();
}

// Never below 1, so btnDel changes nothing at one pack. With num 3 and price 20, two packs show 6
// and 40.
void BuyToolItemDialog::setPacks(int count) {
    packs = std::max(count, 1);
    child<Label>("labelCount").setString(row.num * packs);
    child<Label>("labelPrice").setString(row.price * packs);
}

void BuyToolItemDialog::buy() {
    const int cost = row.price * packs;
    const std::optional<int> left = takeDiamondsOrOpenShop(cost);
    // Without payment no goods are given, and the dialog stays open with the chosen packs.
    if (!left)
        return;
    // The goods' flush stores the price with them.
    if (param.addItem)
        param.addItem(row.num * packs);
    else
        UserAccountDataCenter::saveData(row.id, row.num * packs);
    // Sent after the goods are handed over, so the purchase is complete when listeners hear of it.
    dipatchGlobalEvent(inventory::diamonds.changed);
    close();
    TalkingData::onPurchase(row.des, 1, cost, *left);
}

} // namespace quillmora
