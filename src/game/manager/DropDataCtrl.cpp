/*
 * Chooses a random prize for a level and answers the questions behind that choice. The level's
 * range gives a group, candidatesOf() keeps the group's rows that are neither capped by what the
 * player holds nor used up by earlier draws, and getPointDropData() picks one by weight. The same
 * ranges set the diamond price.
 */
#include "game/manager/DropDataCtrl.h"

#include "game/const/Config.h"
#include "game/const/Event.h"
#include "game/const/Language.h"
#include "game/manager/RoleDataManager.h"
#include "game/manager/TipsManager.h"
#include "game/util/Functions.h"

namespace quillmora {
namespace {

constexpr int priceOutsideRanges = 25;

const DropTypeRow* rangeOf(int level) {
    // The upper end is excluded: a range from 10 to 20 holds 10 and 19 but not 20. If ranges
    // overlap, the first one wins.
    for (const DropTypeRow& range : dropTypeData())
        if (range.point.a <= level && level < range.point.b)
            return &range;
    return nullptr;
}

/// A level that no range holds rolls from group 0.
int groupOf(int level) {
    const DropTypeRow* const range = rangeOf(level);
    return range ? range->scopeType : 0;
}

std::vector<const DropRow*> candidatesOf(int level, const DrawCounts& timesTable) {
    const int group = groupOf(level);
    std::vector<const DropRow*> candidates;
    for (const DropRow& row : dropData())
        if (row.scopeType == group && !DropDataCtrl::excessDropData(row) &&
            !DropDataCtrl::timesDropData(row.id, row.times, timesTable))
            candidates.push_back(&row);
    return candidates;
}

} // namespace

const DropRow* DropDataCtrl::getPointDropData(int level, const DrawCounts& timesTable) {
    const std::vector<const DropRow*> candidates = candidatesOf(level, timesTable);
    if (candidates.empty()) {
        TipsManager::ShowText(Language::List_is_Null);
        // Callers must expect null when every row of the group is ruled out.
        return nullptr;
    }
    std::vector<int> runningSums;
    runningSums.reserve(candidates.size());
    int sum = 0;
    for (const DropRow* row : candidates)
        runningSums.push_back(sum += row->weight);
    // Picks the first running sum not below the roll. Weights 5, 3 and 2 give sums 5, 8 and 10, so
    // a roll of 5 takes the first row and 6 the second. A row of weight 0 adds nothing to the sum
    // and is never picked.
    return candidates[std::ranges::lower_bound(runningSums, random_range(1, sum)) - runningSums.begin()];
}

int DropDataCtrl::getBuyDianomd(int level) {
    const DropTypeRow* const range = rangeOf(level);
    return range ? range->diamond : priceOutsideRanges;
}

bool DropDataCtrl::excessDropData(const DropRow& row) {
    // Zero means opposite things: it rules a hero row out altogether, but leaves any other row
    // without a cap.
    if (row.rwardType == PrizeKind::hero) {
        // A hero is never owned twice, so an owned one caps its row whatever the row allows.
        return row.excess == 0 || roleDataManager().getRoleOfGrop(roleData().at(row.type).grop) != nullptr;
    }
    const std::optional<Total> total = prizeTotalOf(row.type);
    // With a cap of 5, holding 4 still allows the prize and holding 5 does not. A prize without a
    // known total is never capped.
    return total && row.excess > 0 && inventory::held(*total) >= row.excess;
}

bool DropDataCtrl::timesDropData(int id, int times, const DrawCounts& timesTable) {
    const auto drawn = timesTable.find(id);
    // A row with times 3 is used up once 3 draws are recorded. An id missing from the table passes
    // whatever its times.
    return drawn != timesTable.end() && times <= drawn->second;
}

std::optional<Total> DropDataCtrl::prizeTotalOf(int goodsId) {
    // Power and its limit have totals of their own and are matched before the general test on the
    // id.
    if (goodsId == Config::POWER_ID)
        return Total{Config::POWER, Event::UPDATA_POWER};
    if (goodsId == Config::POWER_LIMIT_ID)
        return Total{Config::LIMITPOWER, Event::UPDATA_POWERLIMIT};
    return goodsId >= Config::YELLOW_ID1 ? inventory::totalOf(goodsId) : std::nullopt;
}

} // namespace quillmora
