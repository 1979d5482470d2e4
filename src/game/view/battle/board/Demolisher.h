#pragma once

#include "game/view/battle/algorithm/AlgorithmTrigger.h"

namespace quillmora {

class BoardViews;

/// What a line, a hit or a blast does to one cell, with its sound, effect and events.
class Demolisher {
public:
    Demolisher(const ElementLayerData& board, BoardViews& views) : board(board), views(views) {}

    /// Takes one stage off the piece's cover or, without one, removes the piece. True when it went.
    bool deleteWidgetOne(ElementData& cell);
    /// Takes one stage off a fence, a cover or an obstacle.
    void deleteAroundOne(const Hit& hit);
    /// A blast takes all stages at once: of the four fences, and of the cover or else the piece.
    void deleteSkillWidget(ElementData& cell, const Cells& blast);

private:
    void deleteElement(ElementData& cell);
    void hitCover(ElementData& cell);
    void hitPiece(ElementData& cell);
    void blastFence(const Hit& hit);
    void blastPiece(ElementData& cell);
    void payForStage(ElementData& cell) const;
    void showFence(const Hit& hit) const;
    void strike(const ElementData& cell, const GoodsRow& goods) const;

    const ElementLayerData& board;
    BoardViews& views;
};

} // namespace quillmora
