#include "game/view/key/ChestPrize.h"

#include "game/const/Config.h"
#include "game/data/GoodsData.h"
#include "game/manager/DropDataCtrl.h"
#include "game/manager/RoleDataManager.h"
#include "game/manager/SharedManager.h"
#include "game/view/comm/CounterFlight.h"
#include "sdk/TalkingData.h"

namespace quillmora {
namespace {

constexpr const char* chestReward = "开宝箱获得";

} // namespace

bool isAnnounced(const DropRow& prize) {
    constexpr std::array large{Config::YELLOW_ID3, Config::BULE_ID3, Config::DIANMOND_ID3,
                               Config::POWER_LIMIT_ID};
    return prize.rwardType == PrizeKind::hero || std::ranges::count(large, prize.type) > 0;
}

void grantPrize(const DropRow& prize) {
    if (prize.rwardType == PrizeKind::hero) {
        roleDataManager().addRole(prize.type);
    } else if (const std::optional<Total> total = DropDataCtrl::prizeTotalOf(prize.type)) {
        inventory::addQuietly(*total, prize.num);
        if (total->entry.name == Config::DIAMOND.name)
            TalkingData::onReward(prize.num, inventory::held(*total), chestReward);
    }
    sharedManager().flush();
}

void flyPrize(BaseScene& room, const DropRow& prize, DropFlight flight, Callback onCounted) {
    if (const std::optional<Total> total = DropDataCtrl::prizeTotalOf(prize.type)) {
        flyToCounter(room, {prize.type, prize.num}, *total, flight, {.onCounted = std::move(onCounted)});
    } else {
        flight.count = prize.num;
        FlyToModel(room).flyDropModel(goodsData().at(prize.type).frame(), flight, std::move(onCounted));
    }
}

} // namespace quillmora
