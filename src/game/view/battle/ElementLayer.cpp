/*
 * Runs the board through a turn: a line is accepted, its pieces are removed, the board falls,
 * obstacles act and the input opens again. The parts work on shared data and views and report by
 * battle events, while the flags kept here tell one fall from another. An accepted line locks the
 * mask and leaves a fall pending; activateFallEngine starts it, and ENGINE_STOP leads to
 * onEngineStop. The lock outlasts the fall and is lifted by openInput, which checkThreeWidgetInAll
 * reaches once a line can be drawn.
 */
#include "game/view/battle/ElementLayer.h"

#include "game/audio/Audio.h"
#include "game/const/Language.h"
#include "game/const/Sound.h"
#include "game/manager/Global.h"
#include "game/manager/TipsManager.h"
#include "game/view/battle/board/BoardHint.h"
#include "game/view/battle/board/BoardMask.h"
#include "game/view/battle/board/BoardViews.h"
#include "game/view/battle/board/FallEngine.h"
#include "game/view/battle/board/LineInput.h"
#include "game/view/battle/board/Newbie.h"
#include "platform/core/Log.h"
#include "sdk/TalkingData.h"

namespace quillmora {
namespace {

constexpr double firstFallDelay = 0.5;
constexpr double shuffleDelay = 0.5;
constexpr double givingUpDelay = 1.2;

} // namespace

// The parts are built from data, views and newbie, so the declaration order in the class matters:
// those must exist before whatever takes them.
ElementLayer::ElementLayer(ElementLayerData board, ToolHook clsToolBar)
    : data(std::move(board)), views(add<BoardViews>(data)),
      eliminateWidget(add<EliminateWidget>(data, views)), fallEngine(add<FallEngine>(data, views)),
      newbie(add<Newbie>(data.guide, views)), hint(add<BoardHint>(views)),
      input(add<LineInput>(data, views, newbie, std::move(clsToolBar))) {
    setPosition(Grid::origin());
    // Under the mask, which gets every touch first.
    input.setLocalZOrder(-1);
    input.onAccepted = [this](const DrawnLine::Finished& line) {
        // Both flags are set before the removal starts, since the hits it reports may set
        // wasSludgeHit and a later reset would lose them.
        startEliminate = true;
        wasSludgeHit = false;
        activateMaskLayer();
        eliminateWidget.startEliminate(line.pathArr, line.bombPath, line.triggerList);
    };
    listen();
    // The mask that faded in as the board was made fades out again, and the opening fall fills the
    // board in plain view, though the input stays locked.
    performWithDelay(
        [this] {
            hideMaskLayer();
            startFall(false, false);
        },
        firstFallDelay);
}

void ElementLayer::listen() {
    addEventListener(BattleEvent::OnTouchBegan, [this] { hint.stopTips(); });
    addEventListener(BattleEvent::OnConnected, [this] { hint.stopTips(); });
    addEventListener(BattleEvent::OnDeleteOne, [this](const ElementData& cell) { noteSludgeHit(cell); });
    addEventListener(BattleEvent::OnCONVER, [this](const ElementData& cell) { noteSludgeHit(cell); });
    addEventListener(BattleEvent::ENGINE_STOP, [this] { onEngineStop(); });
    addEventListener(BattleEvent::PAUSE, [this] {
        playing = false;
        hint.stopTips();
    });
    addEventListener(BattleEvent::RESUME, [this] {
        // Must come first, or startTips would do nothing.
        playing = true;
        startTips();
    });
}

void ElementLayer::setDefTypeFun(std::function<int()> getDefType) {
    input.getDefType = std::move(getDefType);
}

// Three outcomes: a board that can never have a line is given up at once, one without a line now
// is shuffled after 0.5 seconds, and any other opens for play.
void ElementLayer::checkThreeWidgetInAll() {
    if (!autoBubble.canEverHaveLine())
        giveUp();
    else if (autoBubble.findPath().empty())
        performWithDelay([this] { transposition(); }, shuffleDelay);
    else
        gameStart();
}

void ElementLayer::transposition() {
    for (const ElementData* cell : autoBubble.transposition())
        views.widget(*cell).glide();
    // The shuffle is tried once; if it yields no line either, the board is given up.
    if (autoBubble.findPath().empty()) {
        giveUp();
        return;
    }
    dipatchGlobalEvent(BattleEvent::OnBattleSpeak, Language::Speak_Rest_Game.text());
    gameStart();
}

// The notice appears at once and NON_THREN follows 1.2 seconds later, which leaves time to read
// it.
void ElementLayer::giveUp() {
    TipsManager::ShowText(Language::No_Element_Can, 28);
    performWithDelay([] { dipatchGlobalEvent(BattleEvent::NON_THREN); }, givingUpDelay);
    TalkingData::onTaskFailed(taskName(), "没有能连接的元素");
}

void ElementLayer::gameStart() {
    userStartToTouch();
    // Before the guide moves on, so the first turn after its last step goes without a hint.
    startTips();
}

// The lock stays on until the mask has had its time to fade out, so no line can begin under it.
void ElementLayer::userStartToTouch() {
    hideMaskLayer();
    performWithDelay([this] { openInput(); }, BoardMask::hideSeconds);
}

void ElementLayer::openInput() {
    views.maskLayer.isLocked = false;
    newbie.next();
}

void ElementLayer::startTips() {
    if (playing && !newbie.isNewbie())
        hint.startTips(autoBubble.findPath());
}

// The start of a fall clears isFallPending, so a second request for the same removal does nothing
// unless forced.
void ElementLayer::activateFallEngine(bool force, bool isSendStop) {
    if (isFallPending || force)
        onEngineStart(isSendStop);
}

void ElementLayer::onEngineStart(bool isSendStop, bool isBattleWin) {
    showMaskLayer();
    startFall(isSendStop, isBattleWin);
}

// Locks the input without changing how the mask looks, which lets the opening fall be seen;
// onEngineStart fades the mask in beforehand.
void ElementLayer::startFall(bool isSendStop, bool isBattleWin) {
    if (eliminateWidget.isBusy())
        logError("the fall was started while pieces were still being removed");
    isFallPending = false;
    isBonusFall = isBattleWin;
    views.maskLayer.isLocked = true;
    fallEngine.start(isSendStop);
}

void ElementLayer::releaseFall() {
    fallEngine.isSendStop = false;
}

// The flags tell what the fall belonged to. After a line, sludge spreads if none was hit, and
// FALL_COMPLETE goes out once the obstacles have acted. A bonus fall ends in OnDeleteComplete.
// Other falls, such as the opening one or one after a tool, send OnDropMonsterSkill with no value.
// In each case the input stays locked.
void ElementLayer::onEngineStop() {
    hideMaskLayer();
    if (startEliminate) {
        startEliminate = false;
        if (!wasSludgeHit)
            obstacles.spreadSludge();
        obstacles.throwSludge();
        dipatchGlobalEvent(BattleEvent::FALL_COMPLETE);
    } else if (isBonusFall) {
        dipatchGlobalEvent(BattleEvent::OnDeleteComplete);
    } else {
        dipatchGlobalEvent(BattleEvent::OnDropMonsterSkill, std::nullopt);
    }
}

// Stays true until the next accepted line, so one hit among many pieces is enough.
void ElementLayer::noteSludgeHit(const ElementData& cell) {
    wasSludgeHit = wasSludgeHit || cell.widget->eliminate.sort == WidgetKind::sludge;
}

bool ElementLayer::movePacmen(Callback onEaten) {
    return obstacles.movePacmen(std::move(onEaten));
}

// The piece is changed in place and keeps its view, which is merely updated. A cell without a
// piece is passed over.
void ElementLayer::dropSkill(ElementData& cell, const SkillRow& skill) {
    if (!cell.widget)
        return;
    cell.widget->eliminate = goodsData().at(skill.wigetID);
    cell.widget->skill = skill;
    views.widget(cell).updateEliminate();
}

void ElementLayer::dropGoods(ElementData& cell, const GoodsRow& goods) {
    if (goods.type == GoodsType::cover) {
        cell.widget->pang = goods;
        views.widget(cell).updatePang();
        return;
    }
    // The old view goes while the cell still holds its piece, and the new one is made once the new
    // piece is in.
    views.removeWidget(cell);
    cell.place(std::make_shared<WidgetData>(goods));
    views.addWidget(cell);
}

// Leaves startEliminate alone, so the fall that follows is not taken for a line's and brings no
// spreading of sludge.
Cells ElementLayer::commitTool(const Cells& cells) {
    activateMaskLayer();
    input.addToolDef();
    // What the preview turns stays turned: the tool blasts as it was shown.
    toolSkill.bombPath.clear();
    // toolSkill lives as long as the board, so bombPath is emptied first to keep an earlier tool's
    // cells out of this result.
    toolSkill.bombAlgorithm(cells, AlgorithmSkill::Source::tool);
    dipatchGlobalEvent(BattleEvent::UPDATE_DATA, {cells, opBombList(cells, toolSkill.bombPath)});
    audio().playSound(Sound::SOUND_BATTLE_CHOSE);
    return toolSkill.bombPath;
}

void ElementLayer::undoToolPreview() {
    toolSkill.clearAllConver();
    views.refresh();
}

void ElementLayer::previewBlast(const Cells& blast) {
    dipatchGlobalEvent(BattleEvent::UPDATE_DATA, {{}, opBombList({}, blast)});
}

void ElementLayer::showMaskLayer() {
    views.maskLayer.fadeIn();
}

void ElementLayer::hideMaskLayer() {
    views.maskLayer.fadeOut();
}

// Locked yet invisible: the removal can be watched while the input is closed.
void ElementLayer::activateMaskLayer() {
    views.maskLayer.isLocked = true;
    views.maskLayer.hideAtOnce();
    hint.stopTips();
    isFallPending = true;
}

bool ElementLayer::isReady() const {
    return !views.maskLayer.isLocked;
}

// A pending fall counts as unrest even while nothing moves, as between the end of a removal and
// the call that starts the fall.
bool ElementLayer::isAtRest() const {
    return !eliminateWidget.isBusy() && !isFallPending && !fallEngine.isStarted() && !views.isAnyMoving();
}

Widget* ElementLayer::viewOf(const ElementData& cell) const {
    return cell.widget ? &views.widget(cell) : nullptr;
}

const ElementLayerData::GuidePath* ElementLayer::guidePath() const {
    return newbie.getPath();
}

std::string ElementLayer::findFault() const {
    return views.findFault();
}

} // namespace quillmora
