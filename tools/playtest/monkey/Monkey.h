#pragma once

#include "playtest/battle/Dice.h"
#include "playtest/monkey/Watchdog.h"
#include "support/GameHarness.h"

namespace quillmora {

/// Taps, drags, double-taps and cancels at random, moves the clock and restarts the game. Its seed
/// decides the save, the device and the build flags that it starts with.
class Monkey : public GameHarness {
public:
    /// A longer round is played by several monkeys, so that a fault is quick to repeat.
    static constexpr int lifeMinutes = 15;

    Monkey(std::uint32_t seed, std::map<std::string, int>& visits);

    /// Longer when that time is up in a scene that it has not yet shown it can leave. A logged error
    /// is an `Error`, as is all that the watchdog finds.
    void play(int minutes);

private:
    void act();
    void touchSomething();
    bool playLine();
    void startAgain();
    void jumpClock();
    void hearFromOutside();

    static std::optional<Rect> tutorialHole();
    /// Mostly on something that takes touches.
    Vector2D anyTarget();
    /// More often once it has been long in one scene.
    bool wantsOut();
    Vector2D anyPoint();
    void quickTap(Vector2D point);
    /// In seconds of play, over all restarts.
    double now() const;

    Dice dice;
    /// How often it draws a good line rather than the shortest.
    const double skill = dice.real(0.2, 1.4);
    /// By the path of the node.
    std::map<std::string, int> triesOf;
    Watchdog watchdog;
    double playedBeforeRestart = 0;
};

} // namespace quillmora
