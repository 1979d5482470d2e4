#pragma once

#include "playtest/campaign/Itinerary.h"
#include "support/GameHarness.h"

namespace quillmora {

/// One player on the way from an empty save to the last level, by touches alone. It takes what the
/// game gives, waits for stamina, and never takes a pack, a continue or a tool that it is not told to.
class Campaign : public GameHarness {
public:
    static constexpr std::string_view columnNames = "level\tattempts\treplays\tstars\tday\tteam";

    explicit Campaign(std::uint32_t seed);

    /// Plays on until the highest open level, which is this one, is won, and gives its line of the
    /// report. A logged error is an `Error`, and so is a player who gets no further.
    std::string passLevel(int levelId);

private:
    /// Looks at the screen and does the one next thing.
    void act();
    void actInDialog();
    void actOnMap();
    void actInChestRoom();
    void actAmongHeroes();
    void fight();

    void chooseOnMap(int levelId);
    /// Waits instead while the button is hidden.
    void tapIfShown(const Node& button);

    Timestamp startTime;
    Itinerary itinerary;
    /// The levels of the battles since the last new level was won.
    std::vector<int> battles;
    int actsSinceBattle = 0;
};

} // namespace quillmora
