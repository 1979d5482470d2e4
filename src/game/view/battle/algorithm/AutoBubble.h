#pragma once

#include "game/view/battle/algorithm/AlgorithmConneted.h"
#include "game/view/battle/algorithm/ElementPath.h"

namespace quillmora {

/// The line rules, and every question that a battle asks about the whole board. Lists are in board
/// order and leave out the generation row, unless said otherwise.
class AutoBubble {
public:
    /// A thing that jumps from one cell to another.
    struct Jump {
        ElementData* from;
        ElementData* to;
    };

    explicit AutoBubble(const ElementLayerData& board) : board(board) {}

    // Lines

    /// Whether the cell holds a piece that the finger can take.
    static bool isAlive(const ElementData* cell);
    static bool is9Scale(const ElementData& a, const ElementData& b);
    /// Whether the cell may join the line now, or start it.
    bool connected(const ElementData& cell, const ElementPath& line) const;
    bool connectedBetweenTwo(const ElementData& a, const ElementData& b, Match match) const;
    /// Whether the cell cannot be part of any line: it is not alive, or no neighbour's piece may follow
    /// it. The neighbour need not be alive itself.
    bool isDeadGrid(const ElementData& cell, Match match) const;
    /// Every cell that is linked to `start` step by step, in the order reached.
    Cells search(ElementData& start, Match match) const;
    /// Three cells in an order that can be drawn; empty when there are none.
    Cells findPath(Match match = Match::oneColour) const;
    /// Whether some colour has three pieces that may connect.
    bool isThreeWidgetInAll() const;
    /// Whether there are the pieces and the room for a line, if need be after a shuffle.
    bool canEverHaveLine() const { return isThreeWidgetInAll() && !findPath(Match::anyColours).empty(); }
    /// The shuffle: swaps loose pieces until a line exists, or gives up. Gives the cells it touched.
    Cells transposition() const;

    // Targets

    /// Whether a blast piece stands in a group of three cells of any colours.
    bool isSkillElementSearch() const;
    /// The uncovered pieces of a colour.
    Cells getWidgetInAllFor(int type) const;
    /// Where sludge spreads this turn, or null.
    ElementData* searchInfection() const;
    /// Which chimney throws, and where to.
    std::optional<Jump> searchChimneyDrop() const;
    /// The cells that a monster may throw onto.
    Cells searchMonstetGoods() const;
    /// The cells that a hero's skill piece may drop onto, in random order.
    Cells searchRoleSkill() const;
    /// What each pac-man eats. One that is met for the first time only stops being new.
    std::vector<Jump> searchPacman() const;

private:
    Cells linkedTo(const ElementData& cell, Match match) const;
    void grow(Cells& group, Match match) const;
    template <class Test>
    Cells cellsWhere(Test test) const;

    const ElementLayerData& board;
};

} // namespace quillmora
