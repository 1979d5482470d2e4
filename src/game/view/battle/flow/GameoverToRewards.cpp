/*
 * Runs the bonus as a chain of steps driven by `OnDeleteComplete`: each time the event arrives,
 * the step in `nextStep` runs. `starRewad` repeats until no uncovered skill piece is left, and
 * then a refill leads to `randRewardCompetele`, which turns the remaining moves into bombs.
 * `randRewardCompeteleFinal` counts the blasts and calls `finish` after the last. What a piece
 * pays is written on it by `promise` before it is removed.
 */
#include "game/view/battle/flow/GameoverToRewards.h"

#include "game/audio/Audio.h"
#include "game/const/Picture.h"
#include "game/const/Sound.h"
#include "game/util/Functions.h"
#include "game/util/Join.h"
#include "game/view/battle/ElementLayer.h"
#include "game/view/battle/algorithm/AlgorithmSkill.h"
#include "game/view/battle/flow/GoalsControl.h"
#include "game/view/battle/flow/Tools.h"
#include "game/view/battle/panel/MovesPanel.h"
#include "platform/action/Actions.h"

namespace quillmora {
namespace {

constexpr Reward rune{Config::YELLOW_ID1, 1};
constexpr Reward diamond{Config::DIANMOND_ID1, 1};
constexpr int moveBombRange = 1;

// Replaces any earlier promise, so where two lists share a cell the later call decides.
void promise(const Cells& cells, const std::vector<Reward>& rewards) {
    for (const ElementData* cell : cells)
        if (cell->widget)
            cell->widget->gameoverRewards = rewards;
}

} // namespace

GameoverToRewards::GameoverToRewards(const Battlefield& field) : field(field), flights(field.scene) {
    field.scene.addEventListener(BattleEvent::OnDeleteComplete, [this] {
        if (nextStep)
            (this->*nextStep)();
    });
}

void GameoverToRewards::start(bool isGenerous, Callback onEnd) {
    bRewad = isGenerous;
    finish = std::move(onEnd);
    // The step follows itself: every skill piece that fires brings the chain back here to look for
    // another.
    nextStep = &GameoverToRewards::starRewad;
    starRewad();
}

void GameoverToRewards::starRewad() {
    if (ElementData* cell = getSkill()) {
        audio().playSound(Sound::SOUND_BATTLE_CHOSE);
        triggerSkill(*cell);
    } else {
        // Moved on before the refill starts, so that the end of the fall leads to the bombs and
        // not to another search.
        nextStep = &GameoverToRewards::randRewardCompetele;
        field.elementLayer.onEngineStart(false, true);
    }
}

ElementData* GameoverToRewards::getSkill() const {
    for (ElementData* cell : field.elementLayer.data.data)
        if (cell->holdsUncovered() && cell->widget->skill)
            return cell;
    return nullptr;
}

void GameoverToRewards::triggerSkill(ElementData& cell) const {
    ElementLayer& board = field.elementLayer;
    const Cells line{&cell};
    const Reward ownReward = bRewad ? diamond : rune;
    // A conversion piece is removed with the triggers that it sets off; the other kinds take the
    // cells of their blast with them.
    if (cell.widget->skill->type == SkillType::conversion) {
        promise(line, {ownReward});
        AlgorithmTrigger trigger;
        trigger.add(cell, board.data, line);
        board.eliminateWidget.startEliminate(line, {}, trigger.triggerList);
        return;
    }

    const Cells blast = AlgorithmSkill(board.data).bombAlgorithm(line);
    promise(blast, {rune});
    // Promised after the blast, so that the fired piece keeps its own reward if the blast covers
    // its cell too.
    promise(line, {ownReward});
    board.eliminateWidget.delSkillReady(blast, line);
}

void GameoverToRewards::randRewardCompetele() {
    nextStep = &GameoverToRewards::randRewardCompeteleFinal;
    Join planted;
    double wait = 0;
    // The moves are read once, before `sendMove` starts to spend them. With three left, the bombs
    // set out after 0, 0.3 and 0.6 seconds, and `triggerElement` waits until all are planted.
    for (ElementData* cell : getRandElement(field.goals.getMoves())) {
        field.scene.performWithDelay([this, cell, done = planted.branch()] { sendMove(*cell, done); }, wait);
        wait += 0.3;
    }
    planted.then([this] { triggerElement(); });
}

// Draws without repeats, since each pick leaves the candidates. With more moves than pieces on the
// board, it returns fewer cells than asked for.
Cells GameoverToRewards::getRandElement(int num) const {
    Cells candidates = field.elementLayer.data.data;
    std::erase_if(candidates, [](const ElementData* cell) { return !cell->widget; });
    Cells drawn;
    while (std::ssize(drawn) < num && !candidates.empty()) {
        drawn.push_back(randomElement(candidates));
        std::erase(candidates, drawn.back());
    }
    return drawn;
}

void GameoverToRewards::sendMove(ElementData& cell, const Callback& onPlanted) {
    field.goals.updataMoves(true);
    const DropFlight flight{.from = field.movesUi.counterPosition(),
                            .to = cell.offSetPoint(),
                            .riseScale = 1.5,
                            .endScale = 0.5,
                            .riseHeight = 2,
                            .riseTime = 0.1,
                            .moveTime = Config::MOVW_WIN_INTERVAL};
    flights.flyDropModelParticle(Picture::PARTICLE_XINGXING, flight, [this, &cell, onPlanted] {
        audio().playSound(Sound::SOUND_BATTLE_CHOSE);
        Node& sprite = createBombSprite(cell, field.scene).setScale(0);
        sprite.runAction(scaleTo(0.2, 1.15));
        // Recorded before `onPlanted`, because the last bomb to report sets off `triggerElement`,
        // which reads the list.
        bombs.push_back({&cell, sprite});
        onPlanted();
    });
}

void GameoverToRewards::triggerElement() {
    // Set before a blast can end, as each ending takes one off.
    rewardLen = bombs.size();
    // Without bombs no blast will report back, so the bonus ends here.
    if (bombs.empty())
        finish();

    double wait = 0;
    for (const MoveBomb& bomb : bombs) {
        const Cells area = field.elementLayer.data.getBombPath(*bomb.eleData, moveBombRange);
        // An empty list is still a promise: `deleteOne` scores such a piece and pays nothing for
        // it.
        promise(area, bRewad ? std::vector{rune} : std::vector<Reward>{});
        wait += 0.1;
        bomb.sprite->performWithDelay(
            [this, sprite = bomb.sprite, area] {
                playBombAni(*sprite, Fuse::trembling, field.elementLayer, area);
            },
            wait);
    }
}

void GameoverToRewards::randRewardCompeteleFinal() {
    // With three bombs the count goes 2, 1, 0, and the third ending finishes the bonus.
    if (--rewardLen == 0)
        finish();
}

} // namespace quillmora
