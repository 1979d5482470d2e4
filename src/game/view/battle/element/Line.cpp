/*
 * Keeps one effect node for each cell that a segment has started from: made on first use, hidden
 * and paused by `removeLine`, then resumed, moved and turned when the line leaves that cell again.
 */
#include "game/view/battle/element/Line.h"

#include "game/util/Display.h"

#include <span>

namespace quillmora {
namespace {

/// The longest line whose segments all burn alike.
constexpr std::size_t restyledUpTo = 7;

// Two cells give the first style, three the second, four to six the third, and seven or more the
// last.
std::string styleOf(std::size_t cells) {
    if (cells >= restyledUpTo)
        return "effect_001_4";
    if (cells >= 4)
        return "effect_001_3";
    return cells == 3 ? "effect_001_2" : "effect_001_1";
}

} // namespace

void Line::addLine(const Cells& pathArr) {
    if (pathArr.size() < 2)
        return;
    const auto starts = std::span(pathArr).first(pathArr.size() - 1);
    const ElementData& from = *starts.back();
    const std::string style = styleOf(pathArr.size());
    Armature*& segment = lines[from.id];
    if (!segment)
        segment = &addChild(display::createEffect("effect_001", style, {.remove = false}));
    segment->resume();
    segment->setPosition(from.center())
        .setRotation(360 - toDegrees((pathArr.back()->center() - from.center()).getAngle()))
        .setVisible(true);

    // Past that, a segment shown again keeps the style that it had.
    if (pathArr.size() > restyledUpTo)
        return;
    // When the third cell makes way for a fourth, the two earlier segments change style too. `at`
    // throws if a start has no segment, so a path has to grow one cell at a time.
    for (const ElementData* cell : starts)
        if (Armature& shown = *lines.at(cell->id); shown.currentMovement() != style)
            shown.play(style);
}

void Line::removeLine(const ElementData& cell) {
    if (const auto found = lines.find(cell.id); found != lines.end()) {
        found->second->setVisible(false);
        found->second->pause();
    }
}

} // namespace quillmora
