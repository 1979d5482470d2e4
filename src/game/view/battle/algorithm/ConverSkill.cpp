/*
 * Recolours the plain pieces in reach of a convert piece, and notes their former goods in the
 * convert piece's cell. After conver, either unConver or keep has to empty those notes before the
 * next conver there, or unConver would end on the converted colour.
 */
#include "game/view/battle/algorithm/ConverSkill.h"

#include "game/view/battle/algorithm/AlgorithmSkill.h"

namespace quillmora {

Cells ConverSkill::converSkill(const ElementData& cell, const Cells& line) const {
    if (!cell.widget->hasSkill(SkillType::conversion))
        return {};
    Cells taken = cellsInReach(cell, cell.widget->skill->power, board);
    std::erase_if(
        taken, [&](const ElementData* other) { return !other->holdsPlainColour() || contains(line, other); });
    return taken;
}

Cells ConverSkill::conver(ElementData& cell, const Cells& line) const {
    Cells taken = converSkill(cell, line);
    for (ElementData* other : taken) {
        cell.skillTriggle.push_back({other, other->widget->eliminate});
        // The plain piece of a colour has that colour's number as its id.
        other->widget->eliminate = goodsData().at(cell.widget->eliminate.type);
    }
    return taken;
}

Cells ConverSkill::unConver(ElementData& cell) {
    Cells restored;
    for (const auto& [other, orginal] : cell.skillTriggle) {
        // The saved goods bring back the origin too, which conver had set to changed.
        other->widget->eliminate = orginal;
        restored.push_back(other);
    }
    cell.skillTriggle.clear();
    return restored;
}

} // namespace quillmora
