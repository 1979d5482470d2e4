#pragma once

#include "playtest/battle/BattlePlayer.h"
#include "playtest/battle/Dice.h"

namespace quillmora {

/// Draws any line, and in between steps back, cancels, pauses, and spends the tools and the
/// resurrection stones that it owns.
class RandomPlayer final : public BattlePlayer {
public:
    RandomPlayer(GameHarness& game, std::uint64_t seed) : BattlePlayer(game), dice(seed) {}

private:
    void takeTurn() override;
    bool wantsToContinue() override;

    /// With steps back in it. What stays of it is long enough to be taken.
    Stroke anyStroke();
    void cancelLine();
    void useTool();
    void pause();
    void readHeroCards();

    Dice dice;
};

} // namespace quillmora
