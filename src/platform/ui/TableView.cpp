#include "platform/ui/TableView.h"

namespace quillmora {

TableView& TableView::setFilledFromEnd(bool isFromEnd) {
    cells.fromEnd = isFromEnd;
    return *this;
}

void TableView::setCells(int count, Size size, CellFiller filler) {
    removeAllChildren();
    cells.count = count;
    cells.size = size;
    fillCell = std::move(filler);
    jumpTo(cells.fromEnd ? getMaxOffset() : 0);
}

void TableView::placeChildren(double /*change*/) {
    for (Node* cell : getChildren())
        if (!isInSight(cell->getTag()))
            cell->removeFromParent();
    for (int index = 0; index < cells.count; ++index) {
        if (!isInSight(index))
            continue;
        Node* cell = getChildByTag(index);
        if (!cell && fillCell) {
            cell = &add<Node>(cells.size).setTag(index);
            fillCell(*cell, index);
        }
        if (cell)
            placeAt(*cell, distanceOf(index));
    }
}

double TableView::distanceOf(int index) const {
    return lengthOf(cells.size) * (cells.fromEnd ? cells.count - 1 - index : index);
}

bool TableView::isInSight(int index) const {
    const double start = distanceOf(index) - getOffset();
    return start < viewLength() && start + lengthOf(cells.size) > 0;
}

std::unique_ptr<Node> TableView::cloneKind() const {
    auto copy = cloneScrollView<TableView>();
    copy->cells = cells;
    return copy;
}

} // namespace quillmora
