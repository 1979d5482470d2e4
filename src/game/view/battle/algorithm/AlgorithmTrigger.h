#pragma once

#include "game/view/battle/algorithm/ElementLayerData.h"

namespace quillmora {

/// One hit on one of the things of a cell.
struct Hit {
    enum class Thing { widget, vBlock, hBlock };

    ElementData* cell;
    Thing thing = Thing::widget;

    bool operator==(const Hit&) const = default;
};

/// What each cell of a line will hit. A thing stands in at most one list.
using TriggerList = std::map<const ElementData*, std::vector<Hit>>;

/// Collects the neighbour hits of a line while it is drawn.
class AlgorithmTrigger {
public:
    /// `excludeList` is the line so far, with the cell that has just joined it.
    void add(ElementData& cell, const ElementLayerData& board, const Cells& excludeList);
    void remove(const ElementData& cell) { triggerList.erase(&cell); }

    TriggerList triggerList;

private:
    bool isListed(const Hit& hit) const;
};

/// The hit on the fence of the edge that two cells share.
Hit fenceHit(ElementData& a, ElementData& b);

} // namespace quillmora
