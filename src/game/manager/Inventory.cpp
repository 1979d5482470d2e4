/*
 * Keeps the player's totals and items in the save. Goods ids are first mapped to a total or
 * recognised as a tool; amounts then pass through `cappedSum`, whether they are added, spent or
 * found in battle. Totals announce their change by an event, and the quiet variants leave that to
 * the caller.
 */
#include "game/manager/Inventory.h"

#include "game/const/Event.h"
#include "game/manager/SharedManager.h"

#include <algorithm>
#include <limits>

namespace quillmora::inventory {

int cappedSum(int held, int amount) {
    // Compares before adding, because the sum itself could overflow: with 2147483640 held, 7 more
    // fit, so adding 10 gives the largest `int`. `held` must not be negative, or the subtraction
    // would overflow; a negative `amount` simply lowers the count.
    return amount > std::numeric_limits<int>::max() - held ? std::numeric_limits<int>::max() : held + amount;
}

bool isFirstGoods(int goodsId) {
    return std::ranges::count(firstGoods, goodsId) > 0;
}

bool isTool(int goodsId) {
    // Relies on the ids of the tools lying in one unbroken range.
    return goodsId >= Config::TOOL_RAINBOW_BALL && goodsId <= Config::TOOL_BOMB;
}

constexpr Total diamonds{Config::DIAMOND, Event::UPDATA_DIAMOND};
constexpr Total keys{Config::KEY, Event::UPDATA_KEY};
constexpr Total yellowRunes{Config::YELLOW, Event::UPDATA_YELLOW};
constexpr Total blueRunes{Config::BLUE, Event::UPDATA_BLUE};

// The size of a diamond or rune picks only the total. It does not scale the amount, which callers
// give in units of the total.
std::optional<Total> totalOf(int goodsId) {
    switch (goodsId) {
    case Config::DIANMOND_ID1:
    case Config::DIANMOND_ID2:
    case Config::DIANMOND_ID3:
        return diamonds;
    case Config::KEY_ID:
        return keys;
    case Config::YELLOW_ID1:
    case Config::YELLOW_ID2:
    case Config::YELLOW_ID3:
        return yellowRunes;
    case Config::BULE_ID1:
    case Config::BULE_ID2:
    case Config::BULE_ID3:
        return blueRunes;
    default:
        return {};
    }
}

int held(const Total& total) {
    return sharedManager().readData(total.entry);
}

int heldAfter(const Total& total, int amount) {
    return cappedSum(held(total), amount);
}

void add(const Total& total, int amount) {
    sharedManager().saveData(total.entry, heldAfter(total, amount), true);
    // Comes after the save, so that a listener reading the total finds the new number.
    dipatchGlobalEvent(total.changed);
}

void addQuietly(const Total& total, int amount) {
    sharedManager().saveData(total.entry, heldAfter(total, amount));
}

bool spend(const Total& total, int amount) {
    if (held(total) < amount)
        return false;
    add(total, -amount);
    return true;
}

int itemCount(int goodsId) {
    const auto& items = sharedManager().readData(Config::Storage);
    const auto found = items.find(goodsId);
    return found == items.end() ? 0 : found->second;
}

void addItems(int goodsId, int count) {
    auto items = sharedManager().readData(Config::Storage);
    // An item not held before starts from the 0 that `[]` inserts.
    items[goodsId] = cappedSum(items[goodsId], count);
    sharedManager().saveData(Config::Storage, items, true);
}

bool useItem(int goodsId) {
    if (itemCount(goodsId) <= 0)
        return false;
    // The last one used leaves an entry of 0, which `useItem` treats like a missing one.
    addItems(goodsId, -1);
    return true;
}

bool grantGoods(int goodsId, int count) {
    const std::optional<Total> total = totalOf(goodsId);
    if (total)
        add(*total, count);
    else if (isTool(goodsId))
        addItems(goodsId, count);
    return total || isTool(goodsId);
}

void addLootQuietly(const Loot& loot) {
    // Walks the fixed list and not the loot, so other goods in it are passed over. Each id listed
    // has a case in `totalOf`, which the dereference needs.
    for (const int goodsId : firstGoods)
        if (const auto found = loot.find(goodsId); found != loot.end())
            addQuietly(*totalOf(goodsId), found->second);
}

} // namespace quillmora::inventory
