/*
 * Weighs past battles against what the highest open level asks for. Old levels are ranked by their
 * yield per battle, so `noteBattle` must hear of every battle: a passed level without a visit
 * makes `visits.at` throw.
 */
#include "playtest/campaign/Itinerary.h"

#include "game/manager/RoleDataManager.h"
#include "game/manager/SharedManager.h"

namespace quillmora {
namespace {

/// After so many the player goes back for runes.
constexpr int mostLossesInARow = 6;
constexpr int mostStars = 3;

int highestOpen() {
    return sharedManager().readData(Config::POINT);
}

// Looks from `FIRST_POINT` up to just below the highest open level; on a tie the lower level
// stays.
template <class Merit>
int bestPassedLevel(Merit merit) {
    int best = Config::FIRST_POINT;
    for (int level = best + 1; level < highestOpen(); ++level)
        if (merit(best) < merit(level))
            best = level;
    return best;
}

} // namespace

int Itinerary::nextLevel() const {
    const TollgateRow& next = tollgateData().at(highestOpen());
    if (next.id == Config::FIRST_POINT)
        return next.id;
    if (!next.condition && sharedManager().readData(Config::Star).count < next.star.value_or(0))
        return levelForStars();
    if (!roleDataManager().getRoleCondition(next.condition) || lossesInARow >= mostLossesInARow)
        return levelForRunes();
    return next.id;
}

void Itinerary::noteBattle(int levelId, bool isWon, int runes) {
    ++visits[levelId].battles;
    visits[levelId].runes += runes;
    // A loss on an older level leaves the count as it is, and any win clears it.
    lossesInARow = isWon ? 0 : lossesInARow + (levelId == highestOpen());
}

int Itinerary::levelForStars() const {
    return bestPassedLevel([this](int id) {
        // A level with 1 star after 4 battles is worth (3 - 1) / 4 = 0.5, so replays that bring no
        // star lower its rank.
        return static_cast<double>(mostStars - sharedManager().readData(id).star) / visits.at(id).battles;
    });
}

int Itinerary::levelForRunes() const {
    return bestPassedLevel([this](int id) { return visits.at(id).runes / visits.at(id).battles; });
}

} // namespace quillmora
