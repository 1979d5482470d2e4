#pragma once

#include "game/view/battle/algorithm/ElementLayerData.h"

namespace quillmora {

/// Which pieces may follow each other.
enum class Match { oneColour, anyColours };

/// The fence between two cells that share an edge.
const std::optional<GoodsRow>& fenceBetween(const ElementData& a, const ElementData& b);

/// Whether fences bar the step between two neighbours. A diagonal step is barred only when both
/// ways around the corner are.
bool isFenced(const ElementData& from, const ElementData& to, const ElementLayerData& board);

/// The pair test: whether the pieces of two neighbouring cells may follow each other in a line.
bool AlgorithmConneted(const ElementData& cell, const ElementData& last, const ElementLayerData& board,
                       Match match = Match::oneColour);

} // namespace quillmora
