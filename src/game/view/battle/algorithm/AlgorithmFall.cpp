/*
 * Finds the cell that a piece can drop into, without moving anything. A target has to be free, on
 * the board and not fenced off, and a diagonal target also has to be cut off from above. The tests
 * run from the preferred direction to the least preferred, and the board-wide search reuses them
 * to tell whether a fall is over.
 */
#include "game/view/battle/algorithm/AlgorithmFall.h"

#include "game/view/battle/algorithm/AlgorithmConneted.h"

namespace quillmora::AlgorithmFall {
namespace {

/// Whether no piece can ever come straight down into the cell.
bool isShadowed(const ElementData& cell, const ElementLayerData& board) {
    // The first obstacle upwards decides. `hBlock` of a cell above is the fence on its lower edge,
    // so it closes the column; a piece that can fall will come down by itself, so the cell is not
    // shadowed.
    for (int y = cell.y + 1; y < Grid::generationRow; ++y) {
        const ElementData& above = *board.getDataByGridXY(cell.x, y);
        if (above.block || above.hBlock)
            return true;
        if (above.widget)
            return !above.widget->canFall();
    }
    return false;
}

ElementData* openCell(const WidgetData& piece, MapCell step, const ElementLayerData& board) {
    ElementData* target = board.neighbour(*piece.element, step);
    const bool isOpen =
        piece.canFall() && target && target->isFree() && !isFenced(*piece.element, *target, board);
    return isOpen ? target : nullptr;
}

ElementData* slide(const WidgetData& piece, int side, const ElementLayerData& board) {
    ElementData* target = openCell(piece, {side, -1}, board);
    // Without this test a diagonal could take a cell that its own column is about to fill.
    return target && isShadowed(*target, board) ? target : nullptr;
}

} // namespace

ElementData* isFallDown(const WidgetData& piece, const ElementLayerData& board) {
    return openCell(piece, Grid::down, board);
}

ElementData* isFallDownLeft(const WidgetData& piece, const ElementLayerData& board) {
    return slide(piece, -1, board);
}

ElementData* isFallDownRight(const WidgetData& piece, const ElementLayerData& board) {
    return slide(piece, 1, board);
}

ElementData* targetOf(const WidgetData& piece, const ElementLayerData& board) {
    for (const auto test : {isFallDown, isFallDownLeft, isFallDownRight})
        if (ElementData* target = test(piece, board))
            return target;
    return nullptr;
}

const ElementData* findUnsettled(const ElementLayerData& board) {
    const auto isUnsettled = [&board](const ElementData* cell) {
        return board.isSource(*cell) || (cell->widget && targetOf(*cell->widget, board));
    };
    const auto found = std::ranges::find_if(board.data, isUnsettled);
    return found == board.data.end() ? nullptr : *found;
}

} // namespace quillmora::AlgorithmFall
