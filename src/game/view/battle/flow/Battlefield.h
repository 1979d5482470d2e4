#pragma once

#include "game/data/TollgateData.h"

#include <map>

namespace quillmora {

class BaseScene;
class ElementLayer;
class GoalsControl;
class MonsterQueue;
class MovesPanel;
class Role;
class SkillInfoLayer;
class StarBar;
class ToolBarLayer;

/// The heroes by colour; a colour may have none.
using Team = std::map<int, Role*>;

/// The parts of one battle. The scene owns them and the controllers alike, so a controller may hand
/// `this` to any node of the scene.
struct Battlefield {
    BaseScene& scene;
    const TollgateRow& tollgate;
    ElementLayer& elementLayer;
    const Team& pets;
    MonsterQueue& monsters;
    GoalsControl& goals;
    MovesPanel& movesUi;
    StarBar& starbar;
    SkillInfoLayer& petSkillInfo;
    ToolBarLayer& clsToolBar;

    /// Null for a colour without a hero.
    Role* petOf(int colour) const { return pets.contains(colour) ? pets.at(colour) : nullptr; }
};

} // namespace quillmora
