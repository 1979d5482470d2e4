#pragma once

#include "game/data/Goal.h"
#include "platform/scene/Node.h"

namespace quillmora {

class GoalsPanel;

/// Opens a battle: a scroll crosses the screen and sends the level's goals to their panel. It swallows
/// every touch, and removes itself when the scroll has left.
class BattleIntro final : public Node {
public:
    /// The goals fly in `effectLayer`, since they are still under way at the end.
    BattleIntro(const Goals& goals, GoalsPanel& goalsPanel, Node& effectLayer, Callback onEnd);

private:
    void layOutCells(Node& panel, const Goals& goals);
    void sendGoals();

    Weak<GoalsPanel> goalsPanel;
    Weak<Node> effectLayer;
    std::vector<Node*> cells;
};

} // namespace quillmora
