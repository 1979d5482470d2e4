/*
 * Checks a running game: `check` looks at the balances, notes changes of scene and dialog, and
 * throws once a scene or a battle has lasted too long. `followScreens` runs before the two time
 * limits, as they rely on the scene and the times that it sets. The `now` passed in must keep
 * rising over restarts, or the spans would be wrong.
 */
#include "playtest/monkey/Watchdog.h"

#include "game/manager/DialogManager.h"
#include "game/manager/SceneManager.h"
#include "game/manager/SharedManager.h"
#include "game/view/battle/ElementLayer.h"
#include "game/view/battle/board/BoardViews.h"
#include "game/view/scene/BattleScene.h"
#include "platform/core/Text.h"
#include "playtest/battle/BattlePlayer.h"

namespace quillmora {
namespace {

constexpr double longestStay = 30 * 60;
constexpr double longestTurn = 120;

void checkBalances() {
    SharedManager& save = sharedManager();
    for (const auto entry :
         {Config::POWER, Config::DIAMOND, Config::YELLOW, Config::BLUE, Config::KEY, Config::Relive})
        if (save.readData(entry) < 0)
            throw Error("the player owns {} of '{}'", save.readData(entry), entry.name);
    for (const auto& [id, count] : save.readData(Config::Storage))
        if (count < 0)
            throw Error("the player owns {} of the goods {}", count, id);
}

} // namespace

void Watchdog::check(double now) {
    checkBalances();
    followScreens(now);
    // Only a new scene resets this time; opening a dialog does not. The limit also ends a monkey's
    // round that goes on because its scene is never left.
    if (secondsInScene(now) > longestStay)
        throw Error("there is no way out of this screen");
    checkBattle(now);
}

void Watchdog::followScreens(double now) {
    if (Node& current = sceneManager().currentScene(); scene.get() != &current) {
        scene = current;
        sceneEntered = battleSeenAlive = now;
        ++visits[splitEnd(sceneManager().currentSceneName(), ".")];
    }
    // With no dialog open the last one is remembered, so the same node coming back is not counted
    // twice in a row.
    if (Node* top = dialogManager().curDialog(); top && dialog.get() != top) {
        dialog = *top;
        ++visits[dialogManager().curDialogName()];
    }
}

void Watchdog::checkBattle(double now) {
    const auto* battle = dynamic_cast<const BattleScene*>(scene.get());
    if (!battle)
        return;
    const ElementLayer& board = battle->parts().elementLayer;
    // Only a shuffled or thrown piece may still be on its way as the input opens.
    if (board.isReady() && !board.views.isAnyMoving())
        BattlePlayer::checkOpenBoard(board);
    // An open board or the out-of-moves dialog waits for the player, so that time is not held
    // against the battle. Last seen alive at 300 s, it fails at the first check after 420 s.
    if (board.isReady() || dialogManager().isOpen(Dialog::outOfMoves.path))
        battleSeenAlive = now;
    else if (now - battleSeenAlive > longestTurn)
        throw Error("the battle has stood still for {} seconds", longestTurn);
}

} // namespace quillmora
