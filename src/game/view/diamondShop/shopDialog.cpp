/*
 * Fills the shop's two tabs and routes the purchases. Diamond packs go straight to the pay center
 * by product id, while a tool opens its own purchase dialog and closes the shop. Before that, the
 * shop leaves a flag in the account data center, whose `openShop` uses it to bring the player back
 * to the tools. The wealth label is written on entry and again on each diamond event.
 */
#include "game/view/diamondShop/shopDialog.h"

#include "game/const/Csbs.h"
#include "game/const/Event.h"
#include "game/const/Language.h"
#include "game/manager/DialogManager.h"
#include "game/manager/Inventory.h"
#include "game/util/Display.h"
#include "game/util/LabelStyle.h"
#include "game/view/comm/Banner.h"
#include "game/view/comm/CellGrid.h"
#include "game/view/dataCenter/UserAccountDataCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "sdk/DPayCenter.h"

namespace quillmora {
namespace {

std::vector<ShopRow> diamondPacks() {
    std::vector<ShopRow> packs;
    std::ranges::copy_if(shopData(), std::back_inserter(packs), [](const ShopRow& row) {
        return row.isDiamondPack() && row.platform == dPayCenter().platform;
    });
    // Packs with the same order keep their sequence from the table, because the sort is stable.
    std::ranges::stable_sort(packs, {}, &ShopRow::order);
    return packs;
}

void addPack(Node& list, const ShopRow& pack, int number) {
    Node& item = list.add<Panel>().setName(fmt::format("item_{}", number));
    Node& card = item.addChild(display::createUI(Csbs::NODE_DIAMONDSHOP_BASE_CSB)).setName("friendsitem");
    item.setContentSize(card.getContentSize());
    card.child<Sprite>("Sprite_1").displayFrame(pack.icon);
    card.child<Text>("Image_2/money_1").setString(pack.num);
    card.child<Text>("Text_1").setString(pack.des);

    // The button moves from the card to the item under a numbered name. The reference is taken
    // first, since the old path no longer finds the button after the move.
    auto& button = card.child<Button>("Button_1");
    item.addChild(button.detach()).setName(fmt::format("Button_{}", number));
    // The id is copied because the pack belongs to a list that is gone once `initView` returns,
    // long before a tap.
    onClick(button, [productId = pack.productId] { dPayCenter().pay(productId); });
}

} // namespace

void shopDialog::onEnter() {
    child<Text>("Text_Store").setString(Language::Game_Store);
    Color::setLableShadows(*this, {"money", "Text_Store"});
    onClick(child<Button>("Button_6").setTitleText(Language::Game_Diamond),
            [this] { showTab(ShopTab::diamonds); });
    onClick(child<Button>("Button_5").setTitleText(Language::Game_Tool), [this] { showTab(ShopTab::tools); });
    addEventListener(Event::UPDATA_DIAMOND, [this] { showWealth(); });
    showWealth();
    // Only switches buttons and visibility, so it may run before the two lists have been filled.
    showTab(firstTab);
    showAllItem();
    initView();
    showBannerUntilClosed(*this, child<Control>("closeButton"));
}

void shopDialog::showTab(ShopTab tab) {
    const auto select = [this](const char* button, const char* list, bool isChosen) {
        // The chosen tab's button takes no touches, so a tap cannot choose the same tab again.
        child<Button>(button).setBright(isChosen).setTouchEnabled(!isChosen);
        child(list).setVisible(isChosen);
    };
    select("Button_6", "ListView_2", tab == ShopTab::diamonds);
    select("Button_5", "ListView_1", tab == ShopTab::tools);
}

void shopDialog::showWealth() {
    child<Text>("money").setString(
        fmt::format("{} {}", Language::RICH, inventory::held(inventory::diamonds)));
}

void shopDialog::showAllItem() {
    std::vector<ToolShopRow> tools;
    std::ranges::copy_if(toolShopData(), std::back_inserter(tools), &ToolShopRow::isInToolTab);
    const std::vector<Node*> cells = fillGrid(child("ListView_1"), child("Panel_base"), tools.size());
    for (std::size_t i = 0; i < tools.size(); ++i) {
        const ToolShopRow& tool = tools[i];
        // Cell i belongs to tool i. The cast throws if the grid hands back something that is not a
        // control.
        auto& cell = dynamic_cast<Control&>(*cells[i]);
        cell.child<Text>("Text_price").setString(tool.price);
        cell.child<Sprite>("Image_icon").displayFrame(tool.icon + ".png");
        onClick(cell, [this, goodsId = tool.id] { buyTool(goodsId); });
    }
}

void shopDialog::initView() {
    // Numbers start at 1 and follow the sorted order, so they name positions in the list, not
    // products.
    for (int number = 1; const ShopRow& pack : diamondPacks())
        addPack(child("ListView_2"), pack, number++);
}

void shopDialog::buyTool(int goodsId) {
    // The purchase of another tool may be what sent the player here, and would stand in for this one.
    dialogManager().close(Dialog::buyToolItem.path);
    // Set before the purchase dialog opens, so the flag is already there whenever that dialog
    // hands control back.
    userAccountDataCenter().isOpenShop = true;
    dialogManager().open(Dialog::buyToolItem, {.index = goodsId});
    close();
}

} // namespace quillmora
