#pragma once

#include "game/const/Config.h"
#include "game/const/Scene.h"
#include "platform/core/EventDispatcher.h"

#include <array>
#include <optional>

namespace quillmora {

/// A saved number, and the event that tells its counters of a change.
struct Total {
    SaveEntry<int> entry;
    EventName<> changed;
};

/// What the player owns. Every change made here is flushed and announced.
namespace inventory {

extern const Total diamonds;
extern const Total keys;
extern const Total yellowRunes;
extern const Total blueRunes;

/// A count that wrapped round would be negative, and the save would take it for damage: counts stop at
/// the largest `int`.
int cappedSum(int held, int amount);

/// The total to which a diamond, a key or a rune of any size adds.
std::optional<Total> totalOf(int goodsId);

int held(const Total& total);
/// What adding that amount would make of it. Counts stop at the largest `int`.
int heldAfter(const Total& total, int amount);
void add(const Total& total, int amount);
/// The exception: for a change that is one half of a bargain, or that a counter is to show later. The
/// caller sees to the flush and the event.
void addQuietly(const Total& total, int amount);
/// False, with nothing taken, when the player has too few.
[[nodiscard]] bool spend(const Total& total, int amount);

/// The diamonds, keys and small runes: the goods that a battle, a sign or a product counts.
inline constexpr std::array firstGoods{Config::DIANMOND_ID1, Config::KEY_ID, Config::YELLOW_ID1,
                                       Config::BULE_ID1};

bool isFirstGoods(int goodsId);
bool isTool(int goodsId);

/// Tools and potions, by goods id.
int itemCount(int goodsId);
void addItems(int goodsId, int count);
/// False when none is left.
[[nodiscard]] bool useItem(int goodsId);

/// Adds a reward of diamonds, keys, runes or tools; false for any other goods.
bool grantGoods(int goodsId, int count);
/// Adds the diamonds, keys and small runes that a battle has found: a win hands out nothing else. As
/// `addQuietly`.
void addLootQuietly(const Loot& loot);

} // namespace inventory
} // namespace quillmora
