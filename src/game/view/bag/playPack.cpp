/*
 * Fills a grid with the goods the player holds and slides in a card that explains the one tapped.
 * Counts are read from the user data on each fill, so a change shows once showAllItem runs again.
 * A tap stores the goods id for the use button, which either leaves for the key scene or drinks a
 * potion. The card's visibility and isCardAtRest decide which taps count: a visible card blocks
 * another, and a touch dismisses it only after it has come to rest.
 */
#include "game/view/bag/playPack.h"

#include "game/const/Event.h"
#include "game/const/Language.h"
#include "game/extern/NodeEx.h"
#include "game/manager/Global.h"
#include "game/manager/Inventory.h"
#include "game/manager/SceneManager.h"
#include "game/manager/SharedManager.h"
#include "game/manager/Stamina.h"
#include "game/manager/TipsManager.h"
#include "game/util/LabelStyle.h"
#include "game/view/comm/Banner.h"
#include "game/view/comm/CellGrid.h"
#include "game/view/dataCenter/UserAccountDataCenter.h"
#include "platform/action/Actions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quillmora {
namespace {

constexpr double cardStaySeconds = 10;

// A missing count becomes 0, and heldEntries then drops the entry.
playPack::Entry goodsEntry(int goodsId, std::optional<int> count) {
    const GoodsRow& goods = goodsData().at(goodsId);
    return {goodsId, count.value_or(0), goods.des, goods.frame(), goods.Description};
}

/// Potions are drawn from the interface's sheet.
playPack::Entry potionEntry(int goodsId, std::optional<int> count) {
    playPack::Entry entry = goodsEntry(goodsId, count);
    entry.image = fmt::format("ui/{}.png", goodsData().at(goodsId).picture);
    return entry;
}

std::vector<playPack::Entry> heldEntries() {
    const BagData bag = UserAccountDataCenter::getAllUserDataTable().bag;
    std::vector<playPack::Entry> entries{
        goodsEntry(Config::Relive_ID, bag.relive),
        {Config::KEY_ID, bag.key, "宝箱钥匙", "battle/icon_kay.png", "开箱子获取物品"},
        goodsEntry(Config::TOOL_BRUSH, bag.brush),
        goodsEntry(Config::TOOL_MAGIC_BALL, bag.bebbled),
        goodsEntry(Config::TOOL_BOMB, bag.bomb),
        potionEntry(Config::POTION_SMALL, bag.medicine1),
        potionEntry(Config::POTION_MEDIUM, bag.medicine2),
        potionEntry(Config::POTION_LARGE, bag.medicine3),
    };
    // Goods at zero take no cell, so a potion that has run out disappears from the grid on the
    // next fill.
    std::erase_if(entries, [](const playPack::Entry& entry) { return entry.count == 0; });
    return entries;
}

// The key is settled before the goods table is consulted. Other goods need a positive
// EffectAddition, the amount that drinkPotion adds to the stamina; a row with 0 gets no use
// button.
bool isUsable(int goodsId) {
    return goodsId == Config::KEY_ID || goodsData().at(goodsId).EffectAddition > 0;
}

} // namespace

void playPack::onEnter() {
    Color::setLableShadow(child<Text>("Text_pack").setString(Language::Game_Back));
    onClick(child<Button>("Panel_show/Button_use").setTitleText(Language::Tool_Use), [this] { useShown(); });
    setTouchEnded(
        child("Panel_show/Image_mask"), [] {},
        [this] {
            // Ignores touches while the card slides in or out, so tapping cannot start the exit
            // twice.
            if (isCardAtRest)
                backSpeak();
        });
    showAllItem();
    showBannerUntilClosed(*this, child<Control>("Button_close"));
}

void playPack::showAllItem() {
    const std::vector<Entry> entries = heldEntries();
    const std::vector<Node*> cells = fillGrid(child("ListView_1"), child("Panel_0"), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto& cell = dynamic_cast<Control&>(*cells[i]);
        Color::setLableShadow(cell.child<Text>("Text_count").setString(entries[i].count));
        cell.child<Sprite>("Image_icon").displayFrame(entries[i].image);
        // The entry is copied into the handler because the local list is gone by the time of a
        // tap.
        onClick(cell, [this, entry = entries[i]] { showItemDisCrible(entry); });
    }
}

void playPack::showItemDisCrible(const Entry& entry) {
    Node& card = child("Panel_show");
    // The card stays visible until its exit ends, so taps on other goods are ignored during that
    // slide too.
    if (card.isVisible())
        return;
    shownGoodsId = entry.goodsId;
    card.child<Text>("Text_itemName").setString(entry.name);
    card.child<Text>("Text_itemUse").setString(entry.use);
    // Enabled again here, since drinking the last of a potion leaves the button disabled.
    card.child<Button>("Button_use").setButtonEnabled(true).setVisible(isUsable(entry.goodsId));

    const Vector2D rest = child("Image_102").getPosition();
    card.setPosition(rest + slideDistance()).setVisible(true);
    card.runAction(sequence(easeBackIn(moveTo(0.3, rest)), call([this] { isCardAtRest = true; }),
                            delay(cardStaySeconds), call([this] { backSpeak(); })));
}

void playPack::backSpeak() {
    isCardAtRest = false;
    Node& card = child("Panel_show");
    // Ends the pending stay as well; otherwise its timer could send away a card opened later.
    card.stopAllActions();
    card.runAction(
        sequence(easeBackIn(moveTo(0.5, child("Image_102").getPosition() - slideDistance())), hide()));
}

// Half the window plus half the card: a window 800 wide and a card 400 wide give 600. Added to the
// resting place it is the start of the slide, subtracted it is the exit on the opposite side.
Vector2D playPack::slideDistance() const {
    return {(stageWidth() + child("Panel_show").getContentSize().width) / 2, 0};
}

void playPack::useShown() {
    if (shownGoodsId == Config::KEY_ID) {
        close();
        sceneManager().changeScene(Scene::Key);
    } else {
        drinkPotion(goodsData().at(shownGoodsId));
    }
}

// Full stamina is refused before the potion is touched, so none is used up. The gain is capped: 95
// held plus 10 with a limit of 100 stores 100.
void playPack::drinkPotion(const GoodsRow& potion) {
    if (stamina::isFull()) {
        TipsManager::ShowText(Language::gm_PowerMax);
    } else if (inventory::itemCount(potion.id) > 0) {
        sharedManager().saveData(Config::POWER,
                                 std::min(stamina::held() + potion.EffectAddition, stamina::limit()));
        // Last, as it flushes the stamina too.
        inventory::addItems(potion.id, -1);
        TipsManager::ShowText(Language::gm_powerAdd);
        dipatchGlobalEvent(Event::UPDATA_POWER);
        child<Button>("Panel_show/Button_use").setButtonEnabled(inventory::itemCount(potion.id) > 0);
        showAllItem();
    }
}

} // namespace quillmora
