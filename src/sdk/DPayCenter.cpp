#include "sdk/DPayCenter.h"

#include "game/const/Event.h"
#include "game/const/Language.h"
#include "game/manager/Inventory.h"
#include "game/manager/SharedManager.h"
#include "game/manager/TipsManager.h"
#include "platform/core/Engine.h"
#include "platform/host/HostBridge.h"
#include "platform/storage/DataModule.h"
#include "sdk/HostEvents.h"
#include "sdk/TalkingData.h"

namespace quillmora {
namespace {

constexpr std::string_view flagsModule = "sdk.DPayCenter";

BuildFlags overridden(const BuildFlags& flags, const DataValue& table) {
    return {.platform = table.textOr("platform", flags.platform),
            .isIosPrice = table.booleanOr("isIosPrice", flags.isIosPrice),
            .isOpenUmeng = table.booleanOr("isOpenUmeng", flags.isOpenUmeng),
            .isFriends = table.booleanOr("isFriends", flags.isFriends),
            .isSign = table.booleanOr("isSign", flags.isSign),
            .app_name = table.textOr("app_name", flags.app_name)};
}

void grantDiamonds(int count) {
    TalkingData::onReward(count, inventory::held(inventory::diamonds) + count, "人民币购买获得");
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

void DPayCenter::pay(int productId, const Callback& onDone) const {
    updataPlay(productId);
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

void DPayCenter::updataPlay(int productId) const {
    switch (productId) {
    case Config::PLAY_ID250:
    case Config::PLAY_ID750:
    case Config::PLAY_ID1800:
    case Config::PLAY_ID4500:
    case Config::PLAY_ID10000:
        return grantDiamonds(product(productId).num);
    case Config::PLAY_ID300:
    case Config::PLAY_ID305:
        return TipsManager::ShowText(getToolsDataAndUpdate(product(productId).goods, product(productId).des),
                                     grantTipSize);
    case Config::PLAY_ID5:
        return refillStamina();
    case Config::PLAY_ID6:
        return dipatchGlobalEvent(movesGranted);
    case Config::PLAY_ID301:
        return dipatchGlobalEvent(Event::UPDATA_POINT_UNLOCK);
    case Config::PLAY_ID302:
        return dipatchGlobalEvent(Event::UPDATA_Akey_RECEIVE);
    case Config::PLAY_ID303:
        return dipatchGlobalEvent(Event::UPDATA_Akey_OPEN);
    case Config::PLAY_ID304:
        return dipatchGlobalEvent(Event::UPDATA_RAPID_ESCALATION);
    default:
        return;
    }
}

const ShopRow& DPayCenter::product(int productId) const {
    if (const ShopRow* row = getShopDataById(productId))
        return *row;
    throw Error("the channel {} has no product {}", platform, productId);
}

void DPayCenter::isDiamondSaveData() {
    if (sharedManager().readData(Config::isDiamond) == 0)
        sharedManager().saveData(Config::isDiamond, 1, true);
}

DPayCenter& dPayCenter() {
    return service<DPayCenter>();
}

} // namespace quillmora
