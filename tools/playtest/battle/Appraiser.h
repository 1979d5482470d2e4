#pragma once

#include "playtest/battle/Sketch.h"

namespace quillmora {

/// What a line is worth to someone who wants to win, as the battle stands. A whole goal is worth
/// about 1, and the goal that lags behind counts most.
class Appraiser {
public:
    explicit Appraiser(const Battlefield& field);

    double worthOf(const Sketch& sketch) const;

private:
    struct Want {
        /// Of one piece, or of one monster.
        double worth = 0;
        int missing = 0;
    };

    double worthOfPieces(const Sketch& sketch) const;
    double worthOfHits(const Sketch& sketch) const;
    double worthOfBlast(const Sketch& sketch) const;
    double worthOfHitOn(const ElementData& cell) const;
    double worthOfHitOn(const GoodsRow& goods) const;
    /// Of stirring the board at a cell, which brings new pieces next to the goals around it.
    double worthOfStirring(const ElementData& cell, const ElementLayerData& board) const;
    Want wantOf(int sort) const { return wants.contains(sort) ? wants.at(sort) : Want{}; }

    const Battlefield& field;
    /// The open goals, by the family of their goods.
    std::map<int, Want> wants;
};

} // namespace quillmora
