#pragma once

#include "game/view/battle/algorithm/ElementData.h"

namespace quillmora {

class BaseScene;
class ElementLayer;
class Node;

/// Starts what a tool does to a cell. False when it does nothing there.
bool applyTool(int tool, ElementData& cell, ElementLayer& board, BaseScene& scene);

/// A tool's bomb swells; one of the bonus only trembles.
enum class Fuse { swelling, trembling };

/// Puts a bomb on the cell, in the scene's effect layer.
Node& createBombSprite(const ElementData& cell, BaseScene& scene);
/// Burns the fuse, removes the bomb and blasts the area.
void playBombAni(Node& bomb, Fuse fuse, ElementLayer& board, Cells area);

} // namespace quillmora
