#pragma once

#include "game/view/battle/algorithm/ElementLayerData.h"

/// Where a piece falls next. Each test gives the target cell, or null.
namespace quillmora::AlgorithmFall {

ElementData* isFallDown(const WidgetData& piece, const ElementLayerData& board);
ElementData* isFallDownLeft(const WidgetData& piece, const ElementLayerData& board);
ElementData* isFallDownRight(const WidgetData& piece, const ElementLayerData& board);

/// Straight down is preferred to a diagonal, and left to right.
ElementData* targetOf(const WidgetData& piece, const ElementLayerData& board);

/// The first cell, in board order, that a fall would still change: one whose piece has somewhere to
/// go, or one of the generation row that would take a new piece. Null on a settled board.
const ElementData* findUnsettled(const ElementLayerData& board);

} // namespace quillmora::AlgorithmFall
