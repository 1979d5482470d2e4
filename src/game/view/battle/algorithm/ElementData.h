#pragma once

#include "game/view/battle/algorithm/Grid.h"
#include "game/view/battle/algorithm/WidgetData.h"

#include <memory>

namespace quillmora {

/// Cells of one board, which owns them.
using Cells = std::vector<ElementData*>;

/// One cell of the board. An edge is stored once: a horizontal one on the upper cell, a vertical
/// one on the left.
struct ElementData : MapCell {
    /// A piece that a convert skill recoloured, and what it was before.
    struct Conversion {
        ElementData* cell;
        PieceGoods orginal;
    };

    /// The fence on the right edge.
    std::optional<GoodsRow> vBlock;
    /// The fence on the bottom edge.
    std::optional<GoodsRow> hBlock;
    /// A cell with a block never holds a piece.
    std::optional<GoodsRow> block;
    /// Shared with the piece's view, which may outlast it by an animation. Set through `place`.
    std::shared_ptr<WidgetData> widget;
    int id = 0;
    /// What the convert piece in this cell has done to the line being drawn.
    std::vector<Conversion> skillTriggle;
    /// The cell from which the preview has borrowed this cell's skill piece.
    ElementData* replace = nullptr;

    bool isVBlock() const { return vBlock.has_value(); }
    bool isHBlock() const { return hBlock.has_value(); }
    bool isFree() const { return !widget && !block; }
    bool isInGenerationRow() const { return y == Grid::generationRow; }
    bool holdsUncovered() const { return widget && !widget->pang; }
    bool holdsUncoveredColour() const { return holdsUncovered() && widget->isColour(); }
    bool holdsPlainColour() const { return holdsUncoveredColour() && !widget->skill; }
    bool holds(int widgetID) const { return widget && widget->eliminate.widgetID == widgetID; }

    /// Puts the piece here, in place of any other. The caller empties the cell that it came from.
    void place(std::shared_ptr<WidgetData> piece);

    /// In the board node's coordinates.
    Vector2D center() const { return Grid::centerOf(*this); }
    /// The centre in the window.
    Vector2D offSetPoint() const { return Grid::origin() + center(); }
};

inline bool contains(const Cells& cells, const ElementData* cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

} // namespace quillmora
