#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

class Goods;
struct LevelMap;

/// The floor under the board, and the decorations around it, which answer a tap. It stands at
/// `Grid::origin()`.
class GameBackground final : public Node {
public:
    explicit GameBackground(const LevelMap& map);

private:
    void tap(Vector2D worldPoint);

    std::vector<Goods*> list;
};

} // namespace quillmora
