#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

namespace quillmora {

class WireValue;

/// The counts of what the player carries. An item that the save has never held has none.
struct BagData {
    int relive = 0;
    int key = 0;
    int diamond = 0;
    std::optional<int> brush;
    /// Magic balls.
    std::optional<int> bebbled;
    std::optional<int> bomb;
    /// Stamina potions, from small to large.
    std::optional<int> medicine1;
    std::optional<int> medicine2;
    std::optional<int> medicine3;
    /// Yellow, then blue.
    std::array<int, 2> rune{};
};

/// The player's progress and bag, as the game server keeps them.
struct AccountSnapshot {
    std::string userid;
    std::string nickname;
    int cur_power = 0;
    int max_power = 0;
    /// The highest open level id.
    int cur_stage = 0;
    /// The stars of each level up to that one which has fewer than three, by level id.
    std::map<int, int> no_star3;
    BagData bag;

    /// All but the account id, in the form in which it is sent.
    WireValue data() const;
};

} // namespace quillmora
