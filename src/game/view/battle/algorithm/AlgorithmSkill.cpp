/*
 * Previews a chain of blasts. A preview first undoes the one before, then may move the last blast
 * skill to the end of the line, and fires the skill pieces from the end backwards. `take` admits a
 * cell only once, which also ends the recursion. The undo walks `bombPath`, so that list has to
 * stay untouched until the pieces are put back.
 */
#include "game/view/battle/algorithm/AlgorithmSkill.h"

#include <algorithm>

namespace quillmora {
namespace {

// `power` is a squared distance, so 9 reaches 3 cells and 8 is cut to 2.
int reachOf(int power) {
    return static_cast<int>(std::sqrt(power));
}

bool holdsBlastSkill(const ElementData* cell) {
    return cell->widget && cell->widget->skill && !cell->widget->hasSkill(SkillType::conversion);
}

void swapSkills(WidgetData& one, WidgetData& other) {
    std::swap(one.skill, other.skill);
    std::swap(one.eliminate, other.eliminate);
}

// Saves the old state before overwriting it; a filled `orginalSkillEliminate` marks the piece as
// turned. `take` lets a cell through once per preview, so the saved state is not replaced by a
// turned one.
void turn(WidgetData& lineBomb) {
    lineBomb.orginalSkillEliminate = lineBomb.eliminate;
    lineBomb.orginalSkillType = lineBomb.skill->type;
    lineBomb.eliminate = goodsData().at(lineBomb.eliminate.bombConver);
    lineBomb.skill->type =
        lineBomb.hasSkill(SkillType::horizontalLine) ? SkillType::verticalLine : SkillType::horizontalLine;
}

void turnBack(WidgetData& lineBomb) {
    lineBomb.eliminate = *lineBomb.orginalSkillEliminate;
    lineBomb.skill->type = lineBomb.orginalSkillType;
    lineBomb.orginalSkillEliminate.reset();
}

} // namespace

const Cells& AlgorithmSkill::bombAlgorithm(const Cells& pathArr, Source source) {
    clearAllConver();
    bombPath.clear();
    const Cells fromTheEnd(pathArr.rbegin(), pathArr.rend());
    const auto lastBomb = std::ranges::find_if(fromTheEnd, holdsBlastSkill);
    if (lastBomb == fromTheEnd.end())
        return bombPath;

    // For a line A, B, C with the bomb on B, C shows the bomb and remembers B in `replace`, and
    // the blast starts from C. A tool skips this.
    if (ElementData* tail = pathArr.back(); source == Source::line && *lastBomb != tail) {
        swapSkills(*tail->widget, *(*lastBomb)->widget);
        tail->replace = *lastBomb;
    }
    for (ElementData* cell : fromTheEnd) {
        if (!cell->widget || !cell->widget->skill)
            continue;
        if (!contains(bombPath, cell))
            bombPath.push_back(cell);
        bomb(*cell);
    }
    return bombPath;
}

// The swap is its own inverse, so running it again restores both pieces. `replace` and the saved
// row are cleared on the way, so a second call changes nothing.
void AlgorithmSkill::clearAllConver() {
    for (ElementData* cell : bombPath) {
        if (cell->widget && cell->widget->orginalSkillEliminate)
            turnBack(*cell->widget);
        if (cell->replace && cell->widget && cell->replace->widget)
            swapSkills(*cell->widget, *cell->replace->widget);
        cell->replace = nullptr;
    }
}

void AlgorithmSkill::bomb(const ElementData& cell) {
    const SkillRow skill = *cell.widget->skill;
    if (skill.type == SkillType::area)
        rangeBomb(cell, skill.power);
    else if (skill.type == SkillType::horizontalLine)
        lineBomb(cell, skill, {Grid::right, Grid::left});
    else if (skill.type == SkillType::verticalLine)
        lineBomb(cell, skill, {Grid::up, Grid::down});
}

void AlgorithmSkill::rangeBomb(const ElementData& cell, int power) {
    for (ElementData* reached : cellsInReach(cell, power, board))
        if (take(reached))
            bomb(*reached);
}

void AlgorithmSkill::lineBomb(const ElementData& cell, const SkillRow& skill,
                              std::array<MapCell, 2> directions) {
    for (const auto [dx, dy] : directions) {
        for (int steps = 1; steps <= reachOf(skill.power); ++steps) {
            ElementData* reached = board.neighbour(cell, {dx * steps, dy * steps});
            // Goes on after a missing, listed or plain cell, so none of these stops the beam.
            if (!take(reached))
                continue;
            // A horizontal bomb that hits another one turns it vertical, so the chain branches off
            // instead of running on along the same row.
            if (reached->widget->hasSkill(skill.type))
                turn(*reached->widget);
            bomb(*reached);
        }
    }
}

bool AlgorithmSkill::take(ElementData* cell) {
    if (!cell || cell->isInGenerationRow() || contains(bombPath, cell))
        return false;
    bombPath.push_back(cell);
    // A covered skill piece is listed but not set off.
    return cell->holdsUncovered() && cell->widget->skill;
}

Cells cellsInReach(const ElementData& center, int power, const ElementLayerData& board) {
    const int reach = reachOf(power);
    Cells cells;
    for (const auto [dx, dy] : Grid::Array9) {
        for (int across = 1; across <= (dx == 0 ? 1 : reach); ++across) {
            for (int up = 1; up <= (dy == 0 ? 1 : reach); ++up) {
                const MapCell offset{dx * across, dy * up};
                ElementData* cell = board.neighbour(center, offset);
                // With power 4 the reach is 2: offset (2,0) gives 4 and counts, (2,1) gives 5 and
                // does not.
                if (cell && offset.x * offset.x + offset.y * offset.y <= power)
                    cells.push_back(cell);
            }
        }
    }
    return cells;
}

Cells opBombList(const Cells& line, const Cells& blast) {
    Cells added = blast;
    std::erase_if(added, [&](const ElementData* cell) {
        return !cell->holdsUncoveredColour() || contains(line, cell);
    });
    return added;
}

} // namespace quillmora
