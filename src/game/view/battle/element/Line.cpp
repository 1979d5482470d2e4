#include "game/view/battle/element/Line.h"

#include "game/view/battle/element/EffectCreator.h"
#include "platform/animation/Armature.h"

#include <span>

namespace quillmora {
namespace {

std::string_view styleOf(std::size_t cells) {
    if (cells >= 7)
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
    Armature*& segment = lines[from.id];
    if (!segment)
        segment = &EffectCreator::addArmature(*this, "effect_001", from.center());
    segment->resume();
    segment->setRotation(360 - toDegrees((pathArr.back()->center() - from.center()).getAngle()))
        .setVisible(true);

    const std::string_view style = styleOf(pathArr.size());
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
