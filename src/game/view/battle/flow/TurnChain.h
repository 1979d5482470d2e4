#pragma once

#include "game/view/battle/flow/Battlefield.h"
#include "game/view/comm/FlyToModel.h"

namespace quillmora {

struct FiredSkill;

/// Carries a turn from the end of its fall to the start of the next: the monster throws, the pac-men
/// eat, full gauges fire and the goals are checked. Each step starts the next when it has ended.
class TurnChain {
public:
    explicit TurnChain(const Battlefield& field);

private:
    void fallComlete();
    void OnDropMonsterSkill(const std::optional<std::vector<GoodsRow>>& thrown);
    void checkPacman();
    void OnDropPetSkill(const std::vector<FiredSkill>& skills);
    void startTurn();
    void OnUpDataMoves();
    void nonThree();

    const Battlefield& field;
    FlyToModel flights;
    /// The monster has had its turn.
    bool isfall = false;
    /// The turn cannot start until more moves are bought.
    bool awaitsMoves = false;
};

} // namespace quillmora
