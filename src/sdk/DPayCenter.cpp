#include "sdk/DPayCenter.h"

#include "game/const/Event.h"
#include "game/const/Language.h"
#include "game/manager/Inventory.h"
#include "game/manager/SharedManager.h"
#include "game/manager/TipsManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/host/HostBridge.h"
#include "platform/storage/DataModule.h"
#include "sdk/HostEvents.h"
#include "sdk/TalkingData.h"

namespace quillmora {
namespace {

constexpr std::string_view flagsModule = "sdk.DPayCenter";

/// The products that are only an event, on which a screen acts.
const std::map<int, EventName<>> serviceEvents{
    {Config::PLAY_ID301, Event::UPDATA_POINT_UNLOCK},
    {Config::PLAY_ID302, Event::UPDATA_Akey_RECEIVE},
    {Config::PLAY_ID303, Event::UPDATA_Akey_OPEN},
    {Config::PLAY_ID304, Event::UPDATA_RAPID_ESCALATION},
};

BuildFlags overridden(const BuildFlags& flags, const DataValue& table) {
    return {.platform = table.textOr("platform", flags.platform),
            .isIosPrice = table.booleanOr("isIosPrice", flags.isIosPrice),
            .isOpenUmeng = table.booleanOr("isOpenUmeng", flags.isOpenUmeng),
            .isFriends = table.booleanOr("isFriends", flags.isFriends),
            .isSign = table.booleanOr("isSign", flags.isSign),
            .app_name = table.textOr("app_name", flags.app_name)};
}

/// What a product's goods may hold: diamonds, keys, the first runes of each colour and the tools.
/// Any other goods that a row names are left out, though its description still names them.
bool isProductGoods(int goodsId) {
    return inventory::isFirstGoods(goodsId) || inventory::isTool(goodsId);
}

void grantDiamonds(int count) {
    TalkingData::onReward(count, inventory::heldAfter(inventory::diamonds, count), "人民币购买获得");
    inventory::add(inventory::diamonds, count);
}

void refillStamina() {
    sharedManager().saveData(Config::POWER, sharedManager().readData(Config::LIMITPOWER), true);
    dipatchGlobalEvent(Event::UPDATA_POWER);
}

} // namespace

void DPayCenter::loadFlags() {
    const BuildFlags shipped = overridden({}, packageDataModule(flagsModule));
    BuildFlags::operator=(
        readDataModule(flagsModule, [&](const DataValue& table) { return overridden(shipped, table); }));
}

void DPayCenter::pay(int productId, const Callback& onDone, const Callback& onFail) const {
    if (!updataPlay(productId)) {
        logError("the channel {} has no product {}", platform, productId);
        if (onFail)
            onFail();
        return;
    }
    isDiamondSaveData();
    if (onDone)
        onDone();
}

const ShopRow* DPayCenter::getShopDataById(int productId) const {
    for (const ShopRow& row : shopData())
        if (row.platform == platform && row.productId == productId)
            return &row;
    return nullptr;
}

std::string DPayCenter::getToolsDataAndUpdate(const std::vector<Reward>& goods, const std::string& des) {
    for (const Reward& reward : goods)
        if (isProductGoods(reward.id))
            inventory::grantGoods(reward.id, reward.count);
    return Language::Congratulations_You_Get + des;
}

void DPayCenter::brisoltHandler() {
    if (device().platform == "android")
        hostBridge().call({"showVideoPop", {ignoreAnswer}});
    else
        hostCallGameFunction("sucess_-2_brisolt");
}

void DPayCenter::GameExitsHandler() {
    hostBridge().call({"GameExits", {ignoreAnswer}});
}

bool DPayCenter::updataPlay(int productId) const {
    const ShopRow* const row = getShopDataById(productId);
    switch (productId) {
    case Config::PLAY_ID250:
    case Config::PLAY_ID750:
    case Config::PLAY_ID1800:
    case Config::PLAY_ID4500:
    case Config::PLAY_ID10000:
        if (row)
            grantDiamonds(row->num);
        return row != nullptr;
    case Config::PLAY_ID300:
    case Config::PLAY_ID305:
        if (row)
            TipsManager::ShowText(getToolsDataAndUpdate(row->goods, row->des), grantTipSize);
        return row != nullptr;
    case Config::PLAY_ID6:
        if (row)
            dipatchGlobalEvent(movesGranted);
        return row != nullptr;
    case Config::PLAY_ID5:
        refillStamina();
        return true;
    default:
        if (const auto service = serviceEvents.find(productId); service != serviceEvents.end())
            dipatchGlobalEvent(service->second);
        return true;
    }
}

void DPayCenter::isDiamondSaveData() {
    if (sharedManager().readData(Config::isDiamond) == 0)
        sharedManager().saveData(Config::isDiamond, 1, true);
}

DPayCenter& dPayCenter() {
    return service<DPayCenter>();
}

} // namespace quillmora
