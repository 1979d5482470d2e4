#pragma once

#include "playtest/battle/BattlePlayer.h"

namespace quillmora {

/// The player that levels are measured by. It tries a few lines from every piece in its head and
/// draws the one that does most for the goals now. It plans no further, and uses no tool or continue.
class CarefulPlayer final : public BattlePlayer {
public:
    using BattlePlayer::BattlePlayer;

    /// Only through cells that `allowed` accepts, when it is given; the hint when there is no such line.
    static Stroke chooseLine(const std::function<bool(MapCell)>& allowed = {});

private:
    void takeTurn() override { draw(chooseLine()); }
};

} // namespace quillmora
