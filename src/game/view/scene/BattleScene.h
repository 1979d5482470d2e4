#pragma once

#include "game/view/battle/flow/BattleControl.h"
#include "game/view/battle/flow/GoalsControl.h"
#include "game/view/battle/flow/MonsterQueue.h"
#include "game/view/battle/flow/TurnChain.h"
#include "game/view/battle/flow/Victory.h"

namespace quillmora {

/// One level's battle. The scene puts the parts in their places; from there on they lead each other
/// through the turns with the events of BattleEvent.h.
class BattleScene final : public BaseScene {
public:
    explicit BattleScene(const BattleParam& param);

    Node* GetChildByScene(std::span<const std::string> names) override;

    /// The board, the goals, the monsters and the rest, for whoever watches the battle.
    const Battlefield& parts() const { return field; }
    const BattleControl& control() const { return battleControl; }
    /// Whether a finger on the board would draw a line, or apply a tool, now.
    bool isReady() const;

private:
    void onEnter() override;
    void onExit() override;

    Node& createBackdrop();
    Team createRole();
    ElementLayer& createBoard(const LevelMap& map);
    Battlefield gatherParts();
    void onIntroEnd();
    void onPauseButton();

    const TollgateRow tollgate;
    Node& ui;
    GoalsPanel& leftTopBtn;
    MovesPanel& rigthTopBtn;
    ToolBarLayer& clsToolBar;
    StarBar& starbar;
    SkillInfoLayer& petSkillInfo;
    const Team pets;
    MonsterQueue monsters;
    ElementLayer& elementLayer;
    GoalsControl goalsControl;

    const Battlefield field;
    BattleControl battleControl;
    TurnChain turnChain;
    Victory victory;
    bool isIntroOver = false;
};

} // namespace quillmora
