#pragma once

#include "game/view/battle/algorithm/ElementLayerData.h"

namespace quillmora {

/// The convert skill: while its piece is on the line, the plain pieces around it have its colour.
class ConverSkill {
public:
    explicit ConverSkill(const ElementLayerData& board) : board(board) {}

    /// The cells that the cell's piece would convert; none unless it is a convert piece.
    Cells converSkill(const ElementData& cell, const Cells& line) const;
    /// Both give the cells that they changed.
    Cells conver(ElementData& cell, const Cells& line) const;
    static Cells unConver(ElementData& cell);
    /// Makes the cell's conversions last.
    static void keep(ElementData& cell) { cell.skillTriggle.clear(); }

private:
    const ElementLayerData& board;
};

} // namespace quillmora
