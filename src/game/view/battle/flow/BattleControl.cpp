/*
 * Turns the scene's touch and removal events into damage, score, goals, loot and flights. Events
 * that carry cells rebuild `line`, which the preview shows and the removal then pays from. Each
 * coloured piece launched raises `attackLen` and its landing lowers it. The turn closes in
 * `checkOpenMask` when the removal is over and no flight is left, whichever comes last; after a
 * win, the removal no longer closes it.
 */
#include "game/view/battle/flow/BattleControl.h"

#include "game/audio/Audio.h"
#include "game/const/ResPath.h"
#include "game/const/Sound.h"
#include "game/manager/SharedManager.h"
#include "game/manager/TipsManager.h"
#include "game/view/battle/ElementLayer.h"
#include "game/view/battle/flow/GoalsControl.h"
#include "game/view/battle/flow/MonsterQueue.h"
#include "game/view/battle/panel/SkillInfoLayer.h"
#include "game/view/battle/panel/StarBar.h"
#include "game/view/battle/panel/ToolBarLayer.h"
#include "game/view/comm/Role.h"
#include "sdk/DPayCenter.h"
#include "sdk/QorvSdkData.h"

#include <utility>

namespace quillmora {
namespace {

// From the feet of a hero or a monster.
constexpr Vector2D heroHands{0, 30};
constexpr Vector2D monsterHead{0, 150};
constexpr Vector2D dropRise{0, 380};

// Called with 1 to 3, which plays the sound of that number and shows picture 4 to 6.
void praise(int word) {
    // The words of a removed line follow the three of a line being drawn.
    constexpr int firstPicture = 3;

    audio().playSound(Sound::lookup(fmt::format("SOUND_BATTLE_CLICK_ADDTION{}", word)));
    TipsManager::ShowSprte(
        std::make_unique<Sprite>(fmt::format("{}{}{}", Prefix::PREWORD_PICTURE, firstPicture + word, PNG)));
}

} // namespace

BattleControl::BattleControl(const Battlefield& field) : field(field), preview(field), flights(field.scene) {
    using namespace BattleEvent;
    BaseScene& scene = field.scene;
    scene.addEventListener(OnTouchBegan, QorvSdkData::hideBanner);
    scene.addEventListener(OnTouchBegan, [this](const LineData& cells) {
        updateData(cells);
        preview.start(line);
    });
    scene.addEventListener(OnConnected, [this](const LineData& cells) {
        updateData(cells);
        preview.grow(line);
    });
    scene.addEventListener(OnConnectBack, [this](const LineData& cells) {
        updateData(cells);
        preview.stepBack(line);
    });
    scene.addEventListener(OnTouchEnd, [this] { onTouchEnd(); });
    scene.addEventListener(OnTouchEndDelete,
                           [this](bool isRefused) { isRefused ? cancelLine() : acceptLine(); });
    scene.addEventListener(UPDATE_DATA, [this](const LineData& cells) { acceptTool(cells); });
    scene.addEventListener(OnDeleteOne, [this](const ElementData& cell) { deleteOne(cell); });
    scene.addEventListener(OnDeleteComplete, [this] { deleteComplete(); });
    // A tool's removal skips `deleteComplete`, and with it the praise and the mask layer.
    field.elementLayer.eliminateWidget.onToolRemoved = [this] { onRemovalOver(); };
}

void BattleControl::updateData(const LineData& cells) {
    line = LineDamage(cells, field.pets, field.monsters.defType());
}

// A line that is too short is given up here. A long enough one only loses its gauges and waits for
// `OnTouchEndDelete` to accept or refuse it.
void BattleControl::onTouchEnd() {
    if (line.lineLen < static_cast<int>(ElementPath::shortest))
        cancelLine();
    else if (line.pathType != 0)
        preview.hideGauges();
}

void BattleControl::cancelLine() {
    // A touch on a diamond or an obstacle: its release has nothing to give back.
    if (line.pathType == 0)
        return;
    preview.hideGauges();
    if (Role* hero = field.petOf(line.pathType))
        hero->playIdle();
    audio().playSound(Sound::SOUND_BATTLE_CANCEL);
    // The line is emptied before the preview gives it back, so a second cancel for the same touch
    // stops at the check above.
    preview.cancel(std::exchange(line, {}));
}

void BattleControl::acceptLine() {
    field.goals.updataMoves();
    downPower();
    audio().playSound(Sound::SOUND_BATTLE_CHOSE);
}

// A tool's cells are counted like a line's, but no move and no power is charged here.
void BattleControl::acceptTool(const LineData& cells) {
    updateData(cells);
    preview.setSkillCDMask(SkillInfoLayer::Step::start, line);
}

void BattleControl::downPower() {
    // The first accepted line pays for the whole battle; the flag is set in the same step, so
    // later lines pay nothing.
    if (std::exchange(isDownPower, true))
        return;
    sharedManager().saveData(Config::POWER, sharedManager().readData(Config::POWER) - field.tollgate.power,
                             true);
    ++dPayCenter().gameNumber;
}

// The order of the cases matters. Promised rewards come first because they are paid after the win,
// and a piece that carries rewards of its own still pays them then. Other pieces removed after a
// win count for nothing.
void BattleControl::deleteOne(const ElementData& cell) {
    const WidgetData& piece = *cell.widget;
    const GoodsRow& goods = piece.eliminate;
    if (piece.gameoverRewards) {
        // The list may be empty: the piece then pays nothing but still scores.
        for (const Reward reward : *piece.gameoverRewards)
            collect(reward, cell);
        field.starbar.updateScore(1, goods.type, cell.offSetPoint());
    } else if (!piece.rewards.empty()) {
        for (const Reward reward : piece.rewards) {
            field.goals.updataGolas(goods.sort);
            collect(reward, cell);
        }
    } else if (field.goals.isWon()) {
        return;
    } else if (!goods.isColour()) {
        // Pieces without a colour meet goals by `widgetID`, coloured ones by `type`. Only the
        // coloured ones fly, so these leave `attackLen` alone.
        field.goals.updataGolas(goods.widgetID);
    } else {
        field.goals.updataGolas(goods.type);
        // Scored before `launch`, which lowers `len` at once when there is neither a hero nor a
        // monster to fly to.
        field.starbar.updateScore(line.of(goods.type).len, goods.type, cell.offSetPoint());
        field.clsToolBar.setToolBarVisible(false);
        launch(cell);
    }
}

void BattleControl::collect(Reward reward, const ElementData& cell) {
    field.goals.updataGetGoods(reward);
    flights.battleDropGoods(cell.offSetPoint(), goodsData().at(reward.id), reward.count);
}

void BattleControl::deleteComplete() {
    // After a win the same event drives the bonus, which has its own steps.
    if (field.goals.isWon())
        return;
    // The word follows the uncovered pieces on the line itself: 6 to 9 give the first, 10 to 14
    // the second, 15 or more the third. A line of the colour that the monster is immune to earns
    // none.
    if (const int word = line.isImmune ? 0 : ratioWord(line.uncoveredLen); word > 0)
        praise(word);
    onRemovalOver();
    field.elementLayer.showMaskLayer();
}

void BattleControl::onRemovalOver() {
    if (field.goals.isWon())
        return;
    // Set before the check, since the last piece may have landed already and no later landing
    // would then close the turn.
    isRemovalOver = true;
    flights.finishGathering();
    checkOpenMask();
}

void BattleControl::launch(const ElementData& cell) {
    const int colour = cell.widget->eliminate.type;
    const FlyingPiece piece{cell.widget->eliminate, cell.offSetPoint(), field.monsters.defType()};
    // The colour is captured by value, because the cell may hold another piece by the time of the
    // hit.
    const auto hitMonster = [this, colour] { flyMonstModel(colour); };
    Role* hero = field.petOf(colour);
    const bool hasMonster = field.monsters.current() != nullptr;

    // Counted before the route is chosen, as the last branch lands at once. Each route has to end
    // in one `countLanding`, or `attackLen` stays above zero and the turn never closes.
    ++attackLen;
    if (hero && hasMonster)
        flights.flyPetMonsterModel(piece, {.toPoint = hero->getPosition() + heroHands,
                                           .endPoint = field.monsters.belly(),
                                           .allLen = line.of(colour).allLen,
                                           .powerCompleteHandler = [hero] { hero->playAttack(); },
                                           .flyMonstModel = hitMonster});
    else if (hero)
        flights.flyPetModel(piece, hero->getPosition() + heroHands, [this, colour] { countLanding(colour); });
    else if (hasMonster)
        flights.flyMonstModel(piece, field.monsters.endPoint() + monsterHead, hitMonster);
    else
        countLanding(colour);
}

void BattleControl::flyMonstModel(int colour) {
    // Looked up again on landing, since the monster may have changed during the flight. The
    // landing counts even when there is none to hit.
    if (Monster* monster = field.monsters.current()) {
        if (monster->data.immunity == colour)
            monster->hpBar.bounceShield(0.15, 1.3);
        else
            monster->takeHit(line.of(colour).oneAttack);
        if (monster->isDead())
            killMonster(*monster);
    }
    countLanding(colour);
}

void BattleControl::killMonster(const Monster& monster) {
    // A drop counts towards a goal by its id and also goes into the loot; the monster itself
    // counts once, after its drops.
    for (const Reward drop : monster.data.drop) {
        field.goals.updataGolas(drop.id);
        field.goals.updataGetGoods(drop);
        flights.flyGetModel(goodsData().at(drop.id), field.monsters.endPoint(),
                            field.monsters.endPoint() + dropRise, drop.count);
    }
    field.goals.updataMoster();
}

void BattleControl::countLanding(int colour) {
    // Both counts fall before the check, which may replace `line` with an empty one.
    --line.of(colour).len;
    --attackLen;
    checkOpenMask();
}

void BattleControl::checkOpenMask() {
    // If the removal ends with one piece in the air, `attackLen` is 1 and nothing happens yet;
    // that landing brings it to 0 and closes the turn.
    if (!isRemovalOver || attackLen > 0)
        return;
    // Cleared first, so that a turn closes once and the next one waits for its own removal.
    isRemovalOver = false;
    flights.resetGathering();
    preview.clear(std::exchange(line, {}));
    field.monsters.showMonster(field.elementLayer);
}

} // namespace quillmora
