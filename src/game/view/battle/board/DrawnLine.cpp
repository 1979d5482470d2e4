/*
 * Keeps the finger's path and its display in step. A cell that joins or leaves changes the path,
 * the trigger list, the drawn segments and the lit pieces, and the blast preview is then worked
 * out again from the whole path. A line ends through finish, which hands its results out, or
 * cancel, which drops them. Both clear the display first, while the path still holds its cells,
 * and then pop it empty.
 */
#include "game/view/battle/board/DrawnLine.h"

#include "game/util/Display.h"
#include "game/view/battle/board/BoardViews.h"
#include "game/view/battle/element/Line.h"

#include <utility>

namespace quillmora {

DrawnLine::DrawnLine(const ElementLayerData& board, BoardViews& views) : board(board), views(views) {}

// The push comes first, since the trigger, the segments and the preview all read a path that
// already contains the cell.
void DrawnLine::extend(ElementData& cell) {
    path.push(cell);
    trigger.add(cell, board, path.getPath());
    views.lineLayer.addLine(path.getPath());
    views.widget(cell).light();
    showPreview();
}

void DrawnLine::conver() {
    // The listeners told of the cell's joining may have emptied the line: a dialog that opens cancels
    // the touch.
    ElementData* last = path.getLastOne();
    if (!last)
        return;
    // After the preview, which hands a convert piece's cell to any blast skill earlier on the line.
    showConverted(converSkill.conver(*last, path.getPath()));
}

bool DrawnLine::stepBackTo(const ElementData& cell) {
    // On a line A, B, C, a step back to B yields C: C loses its hits, light and conversions, and
    // the preview is redone for A, B.
    ElementData* left = path.isBack(cell);
    if (!left)
        return false;
    trigger.remove(*left);
    views.lineLayer.removeLine(cell);
    views.widget(*left).unLight();
    showConverted(ConverSkill::unConver(*left));
    showPreview();
    return true;
}

DrawnLine::Finished DrawnLine::finish() {
    putOut();
    // The path is copied, so popping it below leaves the result whole; the exchanges hand over the
    // blast and the hits and leave both lists empty for the next line.
    Finished line{path.getPath(), std::exchange(skill.bombPath, {}), std::exchange(trigger.triggerList, {})};
    while (ElementData* cell = path.pop())
        ConverSkill::keep(*cell);
    return line;
}

void DrawnLine::cancel() {
    putOut();
    skill.bombPath.clear();
    trigger.triggerList.clear();
    while (ElementData* cell = path.pop())
        showConverted(ConverSkill::unConver(*cell));
}

void DrawnLine::showPreview() {
    // Needs a line of at least one cell, which holds after a push and after a step back.
    views.widget(*path.getLastOne()).bubble();
    refrshBombShow(skill.bombAlgorithm(path.getPath()));
}

void DrawnLine::putOut() {
    for (const ElementData* cell : path.getPath()) {
        views.widget(*cell).unLight();
        views.lineLayer.removeLine(*cell);
    }
    skill.clearAllConver();
    refrshBombShow({});
}

void DrawnLine::refrshBombShow(const Cells& blast) {
    // With marks on A and B and a new blast of B and C, A's mark is removed, B's stays as it is
    // and C gets a new one. The old list is exchanged out, so that kept marks can be appended to
    // the member while the loop walks the old entries.
    Cells unmarked = blast;
    for (const auto& [cell, mark] : std::exchange(bombElementList, {})) {
        if (std::erase(unmarked, cell) > 0)
            bombElementList.emplace_back(cell, mark);
        else
            mark->removeFromParent();
    }
    for (const ElementData* cell : unmarked) {
        Node& mark =
            views.effectLayer.addChild(display::createEffect("effect_015", "effect_015", {.remove = false}));
        bombElementList.emplace_back(cell, &mark.setPosition(cell->center()));
    }
    views.refresh();
}

void DrawnLine::showConverted(const Cells& converted) const {
    for (const ElementData* cell : converted) {
        Widget& view = views.widget(*cell);
        view.setOpacity(BoardViews::fullOpacity);
        view.updateEliminate();
    }
}

} // namespace quillmora
