/*
 * Links the steps between two turns by events and callbacks. The end of a fall makes the monster
 * throw, then the pac-men move, then the gauges are asked to fire, and the goals are checked last;
 * an OnBattleWin event with false opens the next turn. Flights take time, so a Join holds each
 * step back until all its throws have landed. Two flags guard the chain: isfall lets the monster
 * act once a turn, and awaitsMoves marks a turn that is held up for want of moves.
 */
#include "game/view/battle/flow/TurnChain.h"

#include "game/manager/SceneManager.h"
#include "game/util/Functions.h"
#include "game/util/Join.h"
#include "game/view/battle/ElementLayer.h"
#include "game/view/battle/flow/GoalsControl.h"
#include "game/view/battle/flow/MonsterQueue.h"
#include "game/view/battle/panel/SkillInfoLayer.h"
#include "game/view/comm/Role.h"

#include <utility>

namespace quillmora {

// The listeners capture this object, so it must stay in place for as long as the scene can send
// these events.
TurnChain::TurnChain(const Battlefield& field) : field(field), flights(field.scene) {
    BaseScene& scene = field.scene;
    scene.addEventListener(BattleEvent::FALL_COMPLETE, [this] { fallComlete(); });
    scene.addEventListener(
        BattleEvent::OnDropMonsterSkill,
        [this](const std::optional<std::vector<GoodsRow>>& thrown) { OnDropMonsterSkill(thrown); });
    scene.addEventListener(BattleEvent::OnDropPetSkill,
                           [this](const std::vector<FiredSkill>& skills) { OnDropPetSkill(skills); });
    scene.addEventListener(BattleEvent::OnBattleWin, [this](bool isWon) {
        if (!isWon)
            startTurn();
    });
    scene.addEventListener(BattleEvent::OnUpDataMoves, [this] { OnUpDataMoves(); });
    scene.addEventListener(BattleEvent::NON_THREN, [this] { nonThree(); });
}

void TurnChain::fallComlete() {
    // Further falls within the same turn end here, until startTurn lowers the flag.
    if (std::exchange(isfall, true))
        return;
    Monster* monster = field.monsters.current();
    // With no living monster an empty list is sent all the same, because the listener carries the
    // turn on.
    dipatchGlobalEvent(BattleEvent::OnDropMonsterSkill,
                       monster ? monster->checkKills() : std::vector<GoodsRow>{});
}

void TurnChain::OnDropMonsterSkill(const std::optional<std::vector<GoodsRow>>& thrown) {
    // No list at all, unlike an empty one, skips both the throws and the pac-men.
    if (!thrown) {
        field.petSkillInfo.chenkKillAuotDrop();
        return;
    }

    Join landed;
    Cells targets = field.elementLayer.autoBubble.searchMonstetGoods();
    for (const GoodsRow& goods : *thrown) {
        if (targets.empty())
            break;
        ElementData* cell = randomElement(targets);
        // A cell leaves the targets once aimed at, so no two goods land on it. With 3 goods and 2
        // cells, the third is not thrown.
        std::erase(targets, cell);
        // The goods are copied into the callback, which runs after the flight, when the event's
        // list may be gone.
        flights.battleMonsterSkilModel(cell->offSetPoint(), goods, field.monsters.anchor(),
                                       [this, cell, goods, done = landed.branch()] {
                                           field.elementLayer.dropGoods(*cell, goods);
                                           done();
                                       });
    }
    // When nothing was thrown no branch was taken, and this is still the only way onward.
    landed.then([this] { checkPacman(); });
}

void TurnChain::checkPacman() {
    // The fall after their meal follows no line, so its end leads on to the gauges.
    if (!field.elementLayer.movePacmen([this] { field.elementLayer.onEngineStart(); }))
        field.petSkillInfo.chenkKillAuotDrop();
}

void TurnChain::OnDropPetSkill(const std::vector<FiredSkill>& skills) {
    Join landed;
    Cells targets = skills.empty() ? Cells{} : field.elementLayer.autoBubble.searchRoleSkill();
    for (const FiredSkill& fired : skills) {
        if (targets.empty())
            break;
        // The greatest y goes first, and the first found among equals: cells at 3, 5 and 5 are
        // taken as 5, 5, 3.
        ElementData* cell = *std::ranges::max_element(targets, {}, &MapCell::y);
        std::erase(targets, cell);
        field.pets.at(fired.index)->playTrump();
        flights.battlePetSkilModel(cell->offSetPoint(), fired.skillData, fired.from,
                                   [this, cell, &skill = fired.skillData, done = landed.branch()] {
                                       field.elementLayer.dropSkill(*cell, skill);
                                       done();
                                   });
    }
    landed.then([this] { field.goals.chenkGoadls(); });
}

void TurnChain::startTurn() {
    isfall = false;
    // Moves are offered only for a board on which they can be played.
    awaitsMoves = field.goals.getMoves() == 0 && field.elementLayer.autoBubble.canEverHaveLine();
    if (awaitsMoves)
        field.goals.collectedFailure();
    else
        field.elementLayer.checkThreeWidgetInAll();
}

void TurnChain::OnUpDataMoves() {
    // Moves that arrive while no turn is held up change nothing here, and a second purchase cannot
    // start the turn twice.
    if (std::exchange(awaitsMoves, false))
        field.elementLayer.checkThreeWidgetInAll();
}

void TurnChain::nonThree() {
    // The id is copied, so the delayed call does not need this object.
    field.scene.performWithDelay(
        [id = field.tollgate.id] { sceneManager().changeScene(Scene::CollectedFailure, {id}); }, 1);
}

} // namespace quillmora
