#pragma once

#include "game/data/WorldMapTables.h"
#include "platform/core/Vector2D.h"

#include <optional>

/// How the world map recedes: what stands higher in the window is smaller and closer together.
namespace quillmora::mapPerspective {

/// The `level` of each kind of map node that needs more than a copy.
enum Level { farCloud = 2, island = 3, button = 5, nearCloud = 6, fog = 7 };

/// The horizon, which lies above the window.
double scaleHeight();

struct Placement {
    /// In the window.
    double y = 0;
    Vector2D scale;
};

bool hasRule(const MapLayerRow& kind);
/// For a node that would stand at `flatY` in the window if the map were flat. None when it is out of
/// sight.
std::optional<Placement> place(const MapLayerRow& kind, double flatY, double nodeHeight);

} // namespace quillmora::mapPerspective
