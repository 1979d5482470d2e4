#pragma once

#include "playtest/battle/BattlePlayer.h"

#include <optional>

namespace quillmora {

/// How the runs of one level went.
class Tally {
public:
    static constexpr std::string_view detailNames = "level\truns\twins\tthree-star\tstuck\tno-line\tmoves-"
                                                    "left\tscore-10%\tscore-50%\tscore-90%\tscore-best";

    /// Nothing stands for a stuck battle.
    void add(const std::optional<BattleResult>& result);

    bool isClean() const { return stuck == 0; }
    /// Runs, wins, three-star wins and stuck battles, between tabs.
    std::string columns() const;
    /// The runs lost for want of a line; then, of the wins, the mean moves left and the scores.
    std::string details() const;

private:
    int runs = 0;
    int threeStarWins = 0;
    int stuck = 0;
    int withoutLine = 0;
    int movesLeft = 0;
    /// Of the wins, the lowest first.
    std::vector<int> scores;
};

} // namespace quillmora
