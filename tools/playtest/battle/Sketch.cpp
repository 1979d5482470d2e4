/*
 * Plays a line on a private copy of the board, so that a caller can weigh it without touching the
 * battle. `extend` and `stepBack` work like a stack, and both work out the blast again from the
 * whole line, so `blast` fits the line after either.
 */
#include "playtest/battle/Sketch.h"

#include "game/view/battle/ElementLayer.h"
#include "game/view/battle/flow/Battlefield.h"
#include "support/Boards.h"

namespace quillmora {

Stroke strokeOf(const Cells& cells) {
    Stroke stroke;
    for (const ElementData* cell : cells)
        stroke.push_back(*cell);
    return stroke;
}

Sketch::Sketch(const Battlefield& field) : board(boardOf({})) {
    for (const ElementData* real : field.elementLayer.data.data) {
        if (real->isInGenerationRow())
            continue;
        ElementData& cell = *board.getDataByGridXY(real->x, real->y);
        cell.vBlock = real->vBlock;
        cell.hBlock = real->hBlock;
        // The piece is copied, not shared, so that a conversion in the sketch cannot reach the
        // real one.
        if (real->widget)
            cell.place(std::make_shared<WidgetData>(*real->widget));
    }
}

Cells Sketch::continuations() const {
    Cells next;
    const auto offer = [&](ElementData* cell) {
        if (cell && cell->widget && cell->widget->isColour() && rules.connected(*cell, path))
            next.push_back(cell);
    };
    // With no line yet the whole board is offered, afterwards only the cells around the last one.
    if (path.enpty())
        std::ranges::for_each(board.data, offer);
    else
        for (const MapCell step : Grid::Array9)
            offer(board.neighbour(*path.getLastOne(), step));
    return next;
}

int Sketch::waysOnFrom(const ElementData& cell) const {
    return static_cast<int>(std::ranges::count_if(Grid::Array9, [&](MapCell step) {
        const ElementData* other = board.neighbour(cell, step);
        return other && rules.connectedBetweenTwo(cell, *other, Match::oneColour) && !path.isExist(*other);
    }));
}

void Sketch::extend(ElementData& cell) {
    // The cell joins the path first, as both steps below are given the line with it in.
    path.push(cell);
    skill.bombAlgorithm(line());
    converSkill.conver(cell, line());
}

void Sketch::stepBack() {
    ConverSkill::unConver(*path.pop());
    skill.bombAlgorithm(line());
}

} // namespace quillmora
