#pragma once

#include "playtest/battle/BattlePlayer.h"

#include <optional>

namespace quillmora {

/// All that decides how a battle goes, besides its player.
struct Bout {
    BattleParam battle;
    std::vector<int> team;
    /// Of each tool, and of resurrection stones.
    int supplies = 0;
    std::uint64_t seed = 0;
};

/// A game that holds one battle after another, each untouched by those before it. The tutorial is
/// over, and the result scenes are left out.
class Arena : public GameHarness {
public:
    Arena();

    /// Nothing when the battle got stuck or logged an error; `fault` then says which.
    std::optional<BattleResult> play(const Bout& bout, BattlePlayer& player);
    const std::string& fault() const { return lastFault; }

private:
    void prepare(const Bout& bout);

    std::string lastFault;
};

} // namespace quillmora
