/*
 * Grants a chest's prize and shows it on its way to a counter, in two separate steps. grantPrize
 * changes the saved data without telling the counters, and flyPrize later lets the flight bring
 * the news. Both placeCounters and flyPrize take their points from landingOf, so that the icons
 * and the flights meet.
 */
#include "game/view/key/ChestPrize.h"

#include "game/const/Config.h"
#include "game/data/GoodsData.h"
#include "game/manager/DropDataCtrl.h"
#include "game/manager/Global.h"
#include "game/manager/RoleDataManager.h"
#include "game/manager/SharedManager.h"
#include "game/view/comm/CounterFlight.h"
#include "game/view/comm/Counters.h"
#include "sdk/TalkingData.h"

namespace quillmora {
namespace {

constexpr const char* chestReward = "开宝箱获得";

/// Where a prize's flight ends at the top of the room, and the counter's icon that it lands on.
struct PrizeLanding {
    Vector2D end;
    double endScale;
    /// In the UI layer; none for stamina.
    const char* icon = nullptr;
};

// Points are measured from the right and top edges or the middle, to suit any window size. In a
// window of 720 by 1280 yellow runes land at (335, 1255) and blue ones 30 lower.
PrizeLanding landingOf(int goodsId) {
    const double width = stageWidth();
    const double height = stageHeight();
    switch (goodsId) {
    case Config::YELLOW_ID1:
    case Config::YELLOW_ID2:
    case Config::YELLOW_ID3:
        return {{width / 2 - 25, height - 25}, 0.5, "RuneCounters/Image_1"};
    case Config::BULE_ID1:
    case Config::BULE_ID2:
    case Config::BULE_ID3:
        return {{width / 2 - 25, height - 55}, 0.5, "RuneCounters/Image_2"};
    case Config::DIANMOND_ID2:
    case Config::DIANMOND_ID3:
        return {{width - 196, height - 47}, 1, "DiamondCounter/Panel_5/Image_2"};
    case Config::POWER_ID:
        return {{42, height - 32}, 0.75};
    case Config::POWER_LIMIT_ID:
        return {{40, height - 35}, 1};
    default:
        return {{}, 1};
    }
}

} // namespace

bool isAnnounced(const DropRow& prize) {
    constexpr std::array large{Config::YELLOW_ID3, Config::BULE_ID3, Config::DIANMOND_ID3,
                               Config::POWER_LIMIT_ID};
    return prize.rwardType == PrizeKind::hero || std::ranges::count(large, prize.type) > 0;
}

void grantPrize(const DropRow& prize) {
    // The kind must be tested first, because type is a role id for a hero and a goods id
    // otherwise.
    if (prize.rwardType == PrizeKind::hero) {
        roleDataManager().addRole(prize.type);
    } else if (const std::optional<Total> total = DropDataCtrl::prizeTotalOf(prize.type)) {
        inventory::addQuietly(*total, prize.num);
        if (total->entry.name == Config::DIAMOND.name)
            TalkingData::onReward(prize.num, inventory::held(*total), chestReward);
    }
    // Runs for each kind of prize, and so also writes out whatever the caller changed before.
    sharedManager().flush();
}

void placeCounters(BaseScene& room) {
    // One entry per counter node: the blue runes' icon hangs in the same RuneCounters as the
    // yellow one. Goods listed here must have an icon, since the path is read without a null
    // check.
    for (const int goods : {Config::YELLOW_ID1, Config::DIANMOND_ID2}) {
        const PrizeLanding landing = landingOf(goods);
        const std::string_view path = landing.icon;
        // Only the first slash splits: "DiamondCounter/Panel_5/Image_2" gives the node
        // "DiamondCounter" and, within it, the icon "Panel_5/Image_2".
        const std::size_t split = path.find('/');
        hangCounter(room.uiLayer.child(std::string(path.substr(0, split))), path.substr(split + 1),
                    landing.end);
    }
}

void flyPrize(const FlyToModel& flights, const DropRow& prize, DropFlight flight, Callback onCounted) {
    const PrizeLanding landing = landingOf(prize.type);
    flight.to = landing.end;
    flight.endScale = landing.endScale;
    // Goods with a running total fly as an amount added to it. Others fly as plain models,
    // prize.num of them.
    if (const std::optional<Total> total = DropDataCtrl::prizeTotalOf(prize.type)) {
        Node* const icon = landing.icon ? &flights.getScene().uiLayer.child(landing.icon) : nullptr;
        flyToTotal(flights, {prize.type, prize.num}, *total, flight, icon,
                   {.onCounted = std::move(onCounted)});
    } else {
        flight.count = prize.num;
        flight.riseHeight = prizeRise;
        flights.flyDropModel(goodsData().at(prize.type).frame(), flight, std::move(onCounted));
    }
}

} // namespace quillmora
