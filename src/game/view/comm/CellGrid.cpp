/*
 * Builds a list from clones of one line, adding whole lines until enough cells are visible.
 */
#include "game/view/comm/CellGrid.h"

#include "platform/core/Error.h"

namespace quillmora {

std::vector<Node*> fillGrid(Node& list, const Node& lineTemplate, std::size_t count) {
    // Lines without cells would be added for ever.
    if (lineTemplate.getChildren().empty())
        throw Error("the line \"{}\" of the list \"{}\" has no cells", lineTemplate.getName(),
                    list.getName());
    list.removeAllChildren();
    std::vector<Node*> cells;
    for (int number = 1; cells.size() < count; ++number) {
        Node& line = list.addChild(lineTemplate.clone());
        line.setName(fmt::format("Panel_{}", number)).setVisible(true);
        // With 5 cells wanted and 2 to a line, the third line's first cell is the fifth; its
        // second is hidden and not given back. A count of 0 leaves the list empty.
        for (Node* cell : line.getChildren())
            if (cell->setVisible(cells.size() < count).isVisible())
                cells.push_back(cell);
    }
    return cells;
}

} // namespace quillmora
