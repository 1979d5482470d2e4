#pragma once

#include "platform/scene/Node.h"

#include <map>

namespace quillmora {

/// Checks what must hold whatever a player does. Each breach is an `Error`.
class Watchdog {
public:
    /// Counts in `visits` how often each scene and dialog has come to the top.
    explicit Watchdog(std::map<std::string, int>& visits) : visits(visits) {}

    /// With no finger down, at `now` seconds of play.
    void check(double now);
    double secondsInScene(double now) const { return now - sceneEntered; }

private:
    void followScreens(double now);
    void checkBattle(double now);

    std::map<std::string, int>& visits;
    Weak<Node> scene;
    Weak<Node> dialog;
    double sceneEntered = 0;
    /// When the battle last waited for the player.
    double battleSeenAlive = 0;
};

} // namespace quillmora
