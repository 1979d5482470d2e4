/*
 * Keeps the open goals, the moves and the loot, and passes changes on to the panels. At the end of
 * a turn `chenkGoadls` either wins the battle or reports that it goes on; `collectedFailure`
 * offers more moves, and `OnUpDataMoves` takes up the offer. Both endings pass through
 * `afterDialogs`, and the flags `win` and `faiule` keep each from happening twice.
 */
#include "game/view/battle/flow/GoalsControl.h"

#include "game/const/Event.h"
#include "game/const/Language.h"
#include "game/data/ShopTables.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/DialogManager.h"
#include "game/manager/Global.h"
#include "game/manager/Inventory.h"
#include "game/view/battle/BattleEvent.h"
#include "game/view/battle/panel/GoalsPanel.h"
#include "game/view/battle/panel/MovesPanel.h"
#include "game/view/battle/panel/StarBar.h"
#include "game/view/comm/SpeakElves.h"
#include "platform/scene/Director.h"
#include "sdk/DPayCenter.h"
#include "sdk/TalkingData.h"

namespace quillmora {

GoalsControl::GoalsControl(BaseScene& scene, const TollgateRow& tollgate, GoalsPanel& goalsUi,
                           MovesPanel& movesUi, StarBar& starbar)
    : levelId(tollgate.id), goalsUi(goalsUi), movesUi(movesUi), starbar(starbar),
      speakElves(scene.eLayer.add<SpeakElves>()), data(goalsOf(tollgate)), moves(tollgate.moves) {
    onClick(movesUi.child<Control>("Button_1"), [this] { pauseBattle(); });
    movesUi.addEventListener(BattleEvent::OnUpDataMoves, [this] { OnUpDataMoves(); });
    movesUi.addEventListener(BattleEvent::OnBattleSpeak,
                             [this](const std::string& text) { speakElves.speak(text); });
}

void GoalsControl::updataGetGoods(Reward drop) {
    loot[drop.id] = inventory::cappedSum(loot[drop.id], drop.count);
}

void GoalsControl::updataGolas(int id) {
    const auto goal = std::ranges::find(data, id, &Goal::id);
    // A goal that is met is left alone, so its count does not fall below zero. The panel finds its
    // entry by the goal's position in `data`.
    if (goal != data.end() && !goal->isMet())
        goalsUi.showCount(goal - data.begin(), --goal->num);
}

void GoalsControl::updataMoves(bool isBonus) {
    moves = std::max(moves - 1, 0);
    movesUi.showSpent(moves, !isBonus);
}

void GoalsControl::chenkGoadls() {
    if (std::ranges::all_of(data, &Goal::isMet)) {
        // The win may come later than this call, so `isWon` can stay false for a while after the
        // last goal is met.
        afterDialogs([this] { collectedWin(); });
        return;
    }

    dipatchGlobalEvent(Event::zhadan, {moves, data, speakElves});
    dipatchGlobalEvent(BattleEvent::OnBattleWin, false);
    // Spoken once a battle: the flag is not cleared when more moves are bought.
    if (moves == MovesPanel::few && !moveSpeakBool) {
        moveSpeakBool = true;
        speakElves.speak(Language::Speak_Moves_Out);
    }
}

void GoalsControl::collectedFailure() {
    if (faiule)
        return;
    // Set at once, though the offer waits 1.2 seconds and for any dialog; another call in between
    // would otherwise open it twice.
    faiule = true;
    const auto offerMoves = [this] { dialogManager().open(Dialog::outOfMoves, dialogParam()); };
    movesUi.performWithDelay([this, offerMoves] { afterDialogs(offerMoves); }, 1.2);
    TalkingData::onTaskFailed(taskName(), failureReason());
}

void GoalsControl::collectedWin() {
    if (win)
        return;
    // Set before the score and the event, so that whoever they reach already sees `isWon` as true.
    win = true;
    starbar.scoreMovesLeft(moves, movesUi.counterPosition());
    dipatchGlobalEvent(BattleEvent::OnBattleWin, true);
}

void GoalsControl::pauseBattle() const {
    dipatchGlobalEvent(BattleEvent::HideSkillInfoLayer);
    dialogManager().open(Dialog::giveUp, dialogParam());
}

void GoalsControl::afterDialogs(const Callback& ending) const {
    // Asks again every 0.1 seconds. The lambda holds its own copy of `ending`, because the
    // reference would not outlive this call.
    if (dialogManager().topDialog() || director().isChangingScene())
        movesUi.performWithDelay([this, ending] { afterDialogs(ending); }, 0.1);
    else
        ending();
}

void GoalsControl::OnUpDataMoves() {
    const ShopRow* pack = dPayCenter().getShopDataById(Config::PLAY_ID6);
    if (!pack)
        throw Error("the channel has no pack of extra moves");
    // Lets the offer be made again when the new moves run out too.
    faiule = false;
    moves += pack->num;
    movesUi.showBought(moves);
}

BattleDialogParam GoalsControl::dialogParam() const {
    return {.data = data, .id = levelId};
}

std::string GoalsControl::failureReason() const {
    // The first kind of goal still open gives the reason: monsters, then colours, then anything
    // else.
    if (isAnyOpen(data, &Goal::isMonster))
        return "怪物";
    return isAnyOpen(data, &Goal::isColour) ? "元素" : "材料";
}

} // namespace quillmora
