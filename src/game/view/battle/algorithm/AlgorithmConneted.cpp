/*
 * Decides whether two neighbouring pieces may follow each other, by colour and by the fences
 * between their cells.
 */
#include "game/view/battle/algorithm/AlgorithmConneted.h"

namespace quillmora {

// The upper cell holds the horizontal fence and the left cell the vertical one: (2,3) and (2,4)
// use `hBlock` of (2,4), in either order.
const std::optional<GoodsRow>& fenceBetween(const ElementData& a, const ElementData& b) {
    if (a.x == b.x)
        return (a.y > b.y ? a : b).hBlock;
    return (a.x < b.x ? a : b).vBlock;
}

bool isFenced(const ElementData& from, const ElementData& to, const ElementLayerData& board) {
    if (from.x == to.x || from.y == to.y)
        return fenceBetween(from, to).has_value();
    const auto isFencedThrough = [&](int x, int y) {
        const ElementData& corner = *board.getDataByGridXY(x, y);
        return fenceBetween(from, corner) || fenceBetween(corner, to);
    };
    // From (1,1) to (2,2) the corners are (2,1) and (1,2); one open corner is enough.
    return isFencedThrough(to.x, from.y) && isFencedThrough(from.x, to.y);
}

bool AlgorithmConneted(const ElementData& cell, const ElementData& last, const ElementLayerData& board,
                       Match match) {
    if (match == Match::oneColour && cell.widget->eliminate.type != last.widget->eliminate.type)
        return false;
    return cell.widget->isColour() && last.widget->isColour() && !isFenced(last, cell, board);
}

} // namespace quillmora
