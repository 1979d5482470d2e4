#pragma once

#include "game/view/battle/algorithm/ElementData.h"
#include "game/view/battle/flow/Battlefield.h"
#include "game/view/comm/FlyToModel.h"

namespace quillmora {

/// The show after a win: the skill pieces left on the board fire one after another, the board refills,
/// and each move left becomes a bomb.
class GameoverToRewards {
public:
    explicit GameoverToRewards(const Battlefield& field);

    /// With `isGenerous`, skill pieces pay diamonds and the bombs pay runes.
    void start(bool isGenerous, Callback onEnd);

private:
    struct MoveBomb {
        ElementData* eleData;
        Weak<Node> sprite;
    };

    void starRewad();
    ElementData* getSkill() const;
    void triggerSkill(ElementData& cell) const;

    void randRewardCompetele();
    Cells getRandElement(int num) const;
    void sendMove(ElementData& cell, const Callback& onPlanted);
    void triggerElement();
    void randRewardCompeteleFinal();

    const Battlefield& field;
    FlyToModel flights;
    bool bRewad = false;
    Callback finish;
    /// What follows the removal, blast or fall that is running; null outside the bonus.
    void (GameoverToRewards::*nextStep)() = nullptr;
    /// In the order in which they were planted.
    std::vector<MoveBomb> bombs;
    /// The bombs whose blasts are not over.
    std::size_t rewardLen = 0;
};

} // namespace quillmora
