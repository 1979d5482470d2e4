/*
 * Records which neighbouring things each cell of a line strikes, as the line grows. A cell's entry
 * is made when it joins and goes when it is removed. Before a hit is stored it is checked against
 * all entries, so a thing beside two line cells belongs to the one added first.
 */
#include "game/view/battle/algorithm/AlgorithmTrigger.h"

#include "game/view/battle/algorithm/AlgorithmConneted.h"

namespace quillmora {
namespace {

bool takesNeighbourHits(const WidgetData& piece) {
    if (piece.isColour())
        return piece.isSealed();
    return piece.eliminate.isEliminable() || (piece.pang && piece.eliminate.type == GoodsType::explosive);
}

/// A fence takes the hit, or wards it off, in place of whatever is behind it.
std::optional<Hit> hitTowards(ElementData& cell, ElementData& neighbour) {
    if (const auto& fence = fenceBetween(cell, neighbour))
        return fence->isEliminable() ? std::optional(fenceHit(cell, neighbour)) : std::nullopt;
    if (neighbour.widget && takesNeighbourHits(*neighbour.widget))
        return Hit{&neighbour};
    return {};
}

} // namespace

// Names the same owner as `fenceBetween`: for (2,3) and (3,3) it gives `vBlock` of (2,3) from
// either side. `isListed` depends on this to recognise a fence it has already met.
Hit fenceHit(ElementData& a, ElementData& b) {
    if (a.x == b.x)
        return {a.y > b.y ? &a : &b, Hit::Thing::hBlock};
    return {a.x < b.x ? &a : &b, Hit::Thing::vBlock};
}

void AlgorithmTrigger::add(ElementData& cell, const ElementLayerData& board, const Cells& excludeList) {
    if (triggerList.contains(&cell) ||
        (cell.widget->pang && cell.widget->pang->connect == WidgetData::Connect))
        return;
    // Makes the entry even when no hit follows, so a second `add` of the cell returns early.
    std::vector<Hit>& hits = triggerList[&cell];
    for (const MapCell step : {Grid::left, Grid::right, Grid::up, Grid::down}) {
        ElementData* neighbour = board.neighbour(cell, step);
        if (!neighbour || contains(excludeList, neighbour))
            continue;
        if (const auto hit = hitTowards(cell, *neighbour); hit && !isListed(*hit))
            hits.push_back(*hit);
    }
}

bool AlgorithmTrigger::isListed(const Hit& hit) const {
    return std::ranges::any_of(triggerList,
                               [&](const auto& entry) { return std::ranges::count(entry.second, hit) > 0; });
}

} // namespace quillmora
