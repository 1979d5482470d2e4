#pragma once

#include "game/view/scene/BattleScene.h"
#include "playtest/battle/Sketch.h"
#include "support/GameHarness.h"

namespace quillmora {

struct BattleResult {
    enum class End { won, outOfMoves, noLine };

    End end = End::noLine;
    int stars = 0;
    int score = 0;
    int movesUsed = 0;
    /// When the last goal was met.
    int movesLeft = 0;
    Loot loot;

    bool isWon() const { return end == End::won; }
};

/// Plays battles by touches alone. Whenever the board takes a line, it checks that the battle is at
/// rest with each piece in its place; a battle that is not, or that never goes on, is an `Error`.
class BattlePlayer {
public:
    explicit BattlePlayer(GameHarness& game) : game(game) {}
    virtual ~BattlePlayer() = default;

    /// Plays the current battle, from wherever it stands, until its result scene is asked for.
    BattleResult playToEnd();
    /// Draws one line, on a board that is ready for it; along the guide's finger while that shows.
    void playTurn();
    /// The line that the board hints at. It may be the only one, and reach into the hidden row.
    static Stroke hint();
    /// An `Error` unless the board, open with nothing gliding, is at rest with each piece in its place.
    static void checkOpenBoard(const ElementLayer& board);

    /// Asked before every step. True when it has dealt with something that lies over the battle.
    std::function<bool()> interruption = [] { return false; };

protected:
    virtual void takeTurn() = 0;
    /// With the offer of more moves open.
    virtual bool wantsToContinue() { return false; }

    static BattleScene& battle() { return dynamic_cast<BattleScene&>(GameHarness::scene()); }
    static const Battlefield& field() { return battle().parts(); }

    /// Puts the finger down on the first cell and moves it over the others, calling `afterEach` once
    /// the finger has come to each.
    void trace(const Stroke& stroke, const std::function<void()>& afterEach);
    void trace(const Stroke& stroke) {
        trace(stroke, [] {});
    }
    void release(TouchPhase phase = TouchPhase::ended);
    /// An error when the board does not take the line.
    void draw(const Stroke& stroke);

    GameHarness& game;

private:
    /// False when there was nothing to do but wait.
    bool act(BattleResult& result);
    bool answerOffer();
    /// The offer must come after the last line has done all that it does.
    static void checkOffer();
    static void checkRest();

    Vector2D finger;
    int linesDrawn = 0;
};

} // namespace quillmora
