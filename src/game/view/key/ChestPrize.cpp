#include "game/view/key/ChestPrize.h"

#include "game/const/Config.h"
#include "game/data/GoodsData.h"
#include "game/manager/DropDataCtrl.h"
#include "game/manager/RoleDataManager.h"
#include "game/manager/SharedManager.h"
#include "platform/action/Actions.h"
#include "sdk/TalkingData.h"

namespace quillmora {
namespace {

constexpr const char* chestReward = "开宝箱获得";

/// Where the prizes of one total fly to.
struct Counter {
    SaveEntry<int> entry;
    /// Its path in the UI layer.
    const char* icon;
    double endScale;
    bool bounces;
};

constexpr std::array counters{
    Counter{Config::YELLOW, "RuneCounters/Image_1", 0.5, true},
    Counter{Config::BLUE, "RuneCounters/Image_2", 0.5, true},
    Counter{Config::DIAMOND, "DiamondCounter/Panel_5/Image_2", 1, true},
    Counter{Config::POWER, "PowerBar/Panel_1/Image_1", 0.75, false},
    Counter{Config::LIMITPOWER, "PowerBar/Panel_1/Image_1", 1, false},
};

const Counter& counterOf(const Total& total) {
    return *std::ranges::find(counters, total.entry.name, [](const Counter& c) { return c.entry.name; });
}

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
        const int held = inventory::held(*total) + prize.num;
        if (total->entry.name == Config::DIAMOND.name)
            TalkingData::onReward(prize.num, held, chestReward);
        sharedManager().saveData(total->entry, held, true);
    }
}

void flyToCounter(BaseScene& room, const DropRow& prize, DropFlight flight, Callback onArrive) {
    flight.count = prize.num;
    flight.riseHeight = 35;
    if (const std::optional<Total> total = DropDataCtrl::prizeTotalOf(prize.type)) {
        const Counter& counter = counterOf(*total);
        Node& icon = room.uiLayer.child(counter.icon);
        flight.to = icon.worldPosition();
        flight.endScale = counter.endScale;
        onArrive = [&icon, &counter, changed = total->changed, next = std::move(onArrive)] {
            if (counter.bounces)
                icon.runAction(sequence(scaleTo(0.08, 1.3), scaleTo(0.25, 1)));
            dipatchGlobalEvent(changed);
            if (next)
                next();
        };
    }
    FlyToModel(room).flyDropModel(goodsData().at(prize.type).frame(), flight, std::move(onArrive));
}

} // namespace quillmora
