#include "game/view/comm/CellGrid.h"

namespace quillmora {

std::vector<Node*> fillGrid(Node& list, const Node& lineTemplate, std::size_t count) {
    list.removeAllChildren();
    std::vector<Node*> cells;
    for (int number = 1; cells.size() < count; ++number) {
        Node& line = list.addChild(lineTemplate.clone());
        line.setName(fmt::format("Panel_{}", number)).setVisible(true);
        for (Node* cell : line.getChildren())
            if (cell->setVisible(cells.size() < count).isVisible())
                cells.push_back(cell);
    }
    return cells;
}

} // namespace quillmora
