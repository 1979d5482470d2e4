/*
 * Counts battle results as they arrive and prints them between tabs, with the size of `scores`
 * serving as the number of wins.
 */
#include "playtest/levels/Tally.h"

namespace quillmora {

void Tally::add(const std::optional<BattleResult>& result) {
    ++runs;
    if (!result) {
        ++stuck;
    } else if (result->isWon()) {
        threeStarWins += result->stars == 3;
        movesLeft += result->movesLeft;
        scores.insert(std::ranges::upper_bound(scores, result->score), result->score);
    } else if (result->end == BattleResult::End::noLine) {
        ++withoutLine;
    }
}

std::string Tally::columns() const {
    return fmt::format("{}\t{}\t{}\t{}", runs, scores.size(), threeStarWins, stuck);
}

std::string Tally::details() const {
    const auto score = [this](std::size_t percent) {
        // With no wins the size minus one would wrap round, hence the test. The index rounds down:
        // of 20 wins, 10% is 19 * 10 / 100 = 1, the second lowest score.
        return scores.empty() ? 0 : scores[(scores.size() - 1) * percent / 100];
    };
    const double meanMovesLeft = movesLeft / std::max(static_cast<double>(scores.size()), 1.0);
    return fmt::format("{}\t{:.1f}\t{}\t{}\t{}\t{}", withoutLine, meanMovesLeft, score(10), score(50),
                       score(90), score(100));
}

} // namespace quillmora
