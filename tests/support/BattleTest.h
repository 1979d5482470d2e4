#pragma once

#include "game/view/scene/BattleScene.h"
#include "support/BoardTest.h"

namespace quillmora {

/// A test of a whole battle on a board made from a picture. The result scenes are stand-ins that
/// note what they were given.
class BattleTest : public BoardTest {
protected:
    explicit BattleTest(HarnessOptions options = {});

    /// Puts heroes into the team, by the ids of their rows.
    static void recruit(const std::vector<int>& ids);
    /// Gives the level these monsters and the goal of defeating them. Each is the fields of its row,
    /// such as "hp = 100, immunity = 2". Once in a test.
    void field(const std::vector<std::string>& monsters);

    /// Enters a battle of `level`.
    void enterBattle(const BoardRows& rows);
    /// The same, and waits for the first turn.
    void start(const BoardRows& rows);
    /// Draws and releases a line, and waits for the next turn.
    void playLine(const Places& places);
    /// Selects the tool, taps the cell and waits for the next turn.
    void useTool(int tool, MapCell place);
    void awaitTurn();

    static BattleScene& battle() { return dynamic_cast<BattleScene&>(scene()); }
    static const Battlefield& parts() { return battle().parts(); }
    static Monster& monster() { return *parts().monsters.current(); }
    static Node& pauseButton();
    /// The icons on their way to a hero or a monster, seen or not.
    static int flyingPieces();

    /// Until a test changes it: 20 moves, five colours, no monster and a goal out of reach.
    TollgateRow level;
    std::optional<WinParam> won;
    std::optional<FailureParam> lost;
};

} // namespace quillmora
