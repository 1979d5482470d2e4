#pragma once

#include "game/view/battle/ElementLayer.h"
#include "support/Boards.h"
#include "support/GameTest.h"

#include <utility>

namespace quillmora {

/// A test of the board on its own, in which the test plays the battle's part. Cells are named by
/// their column and row in the picture that the board was made from.
class BoardTest : public GameTest {
protected:
    explicit BoardTest(HarnessOptions options = {}) : GameTest(std::move(options)) {}

    using Places = std::vector<MapCell>;
    using Events = std::vector<std::string>;

    /// Shows the board and waits for the end of its first fall.
    void showBoard(ElementLayerData data, ToolHook tools = {});
    /// The same, and starts the player's turn.
    void play(const BoardRows& rows, ToolHook tools = {});
    void startTurn();

    ElementData& cell(int column, int row) const { return cellOf(board->data, column, row); }
    Widget& view(int column, int row) const { return *board->viewOf(cell(column, row)); }
    BoardRows picture(int columns, int rows) const { return pictureOf(board->data, columns, rows); }

    /// Puts the finger on the first cell and moves it over the others.
    void trace(const Places& places);
    void moveOnto(MapCell place);
    void release(TouchPhase phase = TouchPhase::ended) { touch(phase, finger); }
    /// Draws and releases a line, and waits until its removal is over.
    void removeLine(const Places& places);
    /// Lets the board fall, and waits until the engine has stopped.
    void fall();
    /// Gives the seconds until the event came.
    double await(EventName<> event);
    /// Gives the seconds until nothing is being removed any more.
    double awaitRemoval();

    /// The names of the board's events since the last call, with "tool removed" for the end of a tool's
    /// removal that sends no `OnDeleteComplete`.
    Events takeEvents() { return std::exchange(events, {}); }

    ElementLayer* board = nullptr;

private:
    Events events;
    Vector2D finger;
};

} // namespace quillmora
