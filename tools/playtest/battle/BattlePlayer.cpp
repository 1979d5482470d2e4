/*
 * Plays a battle to its end through touches and button presses, and throws an Error when the game
 * breaks one of its rules on the way. playToEnd keeps calling act, and steps the game whenever
 * there is nothing to do yet. Before each turn the board is checked for rest, and then either the
 * guide's path is drawn or takeTurn chooses. trace and release share the finger's position, and
 * draw counts the lines that end up in the result.
 */
#include "playtest/battle/BattlePlayer.h"

#include "game/event/EventHandle.h"
#include "game/view/battle/ElementLayer.h"
#include "game/view/battle/board/BoardViews.h"
#include "game/view/battle/flow/GoalsControl.h"
#include "game/view/battle/flow/MonsterQueue.h"
#include "game/view/battle/panel/StarBar.h"
#include "platform/core/Scheduler.h"

#include <ranges>

namespace quillmora {
namespace {

/// In seconds; the bonus of a level won with all its moves left is the longest wait.
constexpr double patience = 120;
// Catches a battle that keeps acting without ending, which the patience limit cannot see because
// each act starts the wait again.
constexpr int mostActs = 2000;

} // namespace

BattleResult BattlePlayer::playToEnd() {
    const Weak<BattleScene> played = battle();
    BattleResult result;
    linesDrawn = 0;
    double lastAct = scheduler().now();
    // Meeting the goals does not stop the loop. It goes on until the scene is gone or another has
    // taken its place, so that whatever follows a win can still play out.
    for (int acts = 0; played && played.get() == &GameHarness::scene();) {
        if (act(result)) {
            lastAct = scheduler().now();
            if (++acts > mostActs)
                throw Error("the battle does not end");
        } else if (scheduler().now() - lastAct > patience) {
            // The clock is the scheduler's, so this measures the game's time and not the
            // machine's.
            throw Error("the battle has stood still for {} seconds", patience);
        } else {
            game.step();
        }
    }
    result.movesUsed = linesDrawn;
    if (result.isWon()) {
        result.loot = played->parts().goals.getGoods();
        result.stars = played->parts().starbar.getStar();
        result.score = static_cast<int>(std::lround(played->parts().starbar.getScore()));
    }
    return result;
}

// Returns true when it did something, which restarts the wait in playToEnd, and false when the
// game has to run on first.
bool BattlePlayer::act(BattleResult& result) {
    if (interruption())
        return true;
    // Taken only the first time the win is seen, so later passes cannot overwrite the moves that
    // were left at that point.
    if (field().goals.isWon() && !result.isWon())
        result = {.end = BattleResult::End::won, .movesLeft = field().goals.getMoves()};
    if (GameHarness::isOpen(Dialog::outOfMoves)) {
        if (!answerOffer())
            result.end = BattleResult::End::outOfMoves;
        return true;
    }
    // The input opens while a shuffled or thrown piece may still be on its way, and only then.
    if (!battle().isReady() || field().elementLayer.views.isAnyMoving())
        return false;
    playTurn();
    return true;
}

// The offer is checked before a button is pressed, while its figures still stand. The dialog gets
// its pop-in time before the press.
bool BattlePlayer::answerOffer() {
    checkOffer();
    game.run(GameHarness::popInSeconds);
    const bool goesOn = wantsToContinue();
    game.press(goesOn ? "Button_1" : "closeButton");
    return goesOn;
}

// A guide's path goes before the player's own choice.
void BattlePlayer::playTurn() {
    checkRest();
    if (const auto* guide = field().elementLayer.guidePath())
        draw(*guide);
    else
        takeTurn();
}

// Asks only for a board at rest and without faults, so it does not depend on moves or goals, which
// checkRest adds.
void BattlePlayer::checkOpenBoard(const ElementLayer& board) {
    if (!board.isAtRest())
        throw Error("the board takes a line while pieces are still being removed or falling");
    if (const std::string fault = board.findFault(); !fault.empty())
        throw Error("the board is broken: {}", fault);
}

void BattlePlayer::checkRest() {
    checkOpenBoard(field().elementLayer);
    if (battle().control().getAttackLen() != 0)
        throw Error("the board takes a line while pieces are still flying");
    if (field().goals.isWon() || field().goals.getMoves() <= 0)
        throw Error("the board takes a line although the battle is decided");
    if (hint().empty())
        throw Error("the board waits for a line, and has none");
}

void BattlePlayer::checkOffer() {
    const Goals& goals = field().goals.getGoals();
    if (std::ranges::all_of(goals, &Goal::isMet))
        throw Error("the moves ran out in a battle whose goals are met");
    // The count below is made only when the first goal is the monster one.
    if (goals.empty() || !goals.front().isMonster())
        return;
    // Those beyond the goal may live on.
    const TollgateRow& level = field().tollgate;
    // With 5 monsters in a level that asks for 3, 2 are spared; if 4 still live, the goal must
    // show 2. Should fewer live than are spared, the expected count stays at 0.
    const auto spared = std::ssize(level.monsterID) - level.targetmonster;
    const auto living = std::ranges::count_if(field().monsters.all(), std::not_fn(&Monster::isDead));
    if (goals.front().num != std::max(living - spared, std::ptrdiff_t{0}))
        throw Error("the offer of moves counts {} monsters to defeat, where {} live", goals.front().num,
                    living);
}

Stroke BattlePlayer::hint() {
    return strokeOf(field().elementLayer.autoBubble.findPath());
}

// The stroke must not be empty. afterEach runs once per cell, the first included, so a line of 4
// cells calls it 4 times. The finger is still down on return, and release has to follow.
void BattlePlayer::trace(const Stroke& stroke, const std::function<void()>& afterEach) {
    finger = field().elementLayer.windowPosition(stroke.front());
    game.touch(TouchPhase::began, finger);
    // A person's finger rests a moment where a line begins, and the tutorial, which looks once a
    // tick, may be waiting to see the board touched.
    game.run(EventHandle::tickSeconds);
    afterEach();
    for (const MapCell& cell : stroke | std::views::drop(1)) {
        finger = field().elementLayer.windowPosition(cell);
        game.touch(TouchPhase::moved, finger);
        afterEach();
    }
}

void BattlePlayer::release(TouchPhase phase) {
    // Lifts the finger where trace left it, at the last cell of the line.
    game.touch(phase, finger);
}

void BattlePlayer::draw(const Stroke& stroke) {
    // Read before the touch, for the comparison at the end.
    const int moves = field().goals.getMoves();
    trace(stroke);
    release();
    ++linesDrawn;
    // A line that was taken costs exactly one move, from 10 to 9, by the time the finger is up.
    // Any other count means that the board refused the line or charged wrongly.
    if (field().goals.getMoves() != moves - 1)
        throw Error("the board did not take a line of {} cells from ({}, {})", stroke.size(), stroke[0].x,
                    stroke[0].y);
}

} // namespace quillmora
