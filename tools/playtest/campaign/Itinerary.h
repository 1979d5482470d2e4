#pragma once

#include <map>

namespace quillmora {

/// Chooses the level to play: the next one, or an old one for what a gate or a hard level calls for.
class Itinerary {
public:
    int nextLevel() const;
    void noteBattle(int levelId, bool isWon, int runes);

private:
    struct Visits {
        int battles = 0;
        int runes = 0;
    };

    int levelForStars() const;
    int levelForRunes() const;

    /// Of every level played.
    std::map<int, Visits> visits;
    /// On the highest open level, since any win.
    int lossesInARow = 0;
};

} // namespace quillmora
