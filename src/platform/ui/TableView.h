#pragma once

#include "platform/ui/ScrollView.h"

namespace quillmora {

/// A list of equal cells of which only those in sight exist, each a child tagged with its index.
class TableView final : public ScrollView {
public:
    /// Fills the empty cell of an index, counted from 0, as it comes into sight.
    using CellFiller = std::function<void(Node& cell, int index)>;

    using ScrollView::ScrollView;

    /// Puts cell 0 at the bottom or right end, and starts there. Comes before `setCells`.
    TableView& setFilledFromEnd(bool isFromEnd);
    /// Replaces every cell and goes to cell 0.
    void setCells(int count, Size size, CellFiller filler);

private:
    double contentLength() const override { return lengthOf(cells.size) * cells.count; }
    void placeChildren(double change) override;
    std::unique_ptr<Node> cloneKind() const override;

    double distanceOf(int index) const;
    bool isInSight(int index) const;

    struct Cells {
        int count = 0;
        Size size;
        bool fromEnd = false;
    };

    Cells cells;
    CellFiller fillCell;
};

} // namespace quillmora
