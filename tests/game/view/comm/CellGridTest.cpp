/*
 * Checks how fillGrid() spreads a number of cells over rows modelled on a template line. Shelf
 * supplies the list and the line, and turns the resulting rows into one string, so that names,
 * order and visibility are compared together.
 */
#include "game/view/comm/CellGrid.h"

#include "platform/core/Error.h"
#include "support/Fixture.h"

namespace quillmora {
namespace {

using CellGridTest = EngineTest;

/// A hidden line of three cells, named "a", "b" and "c", beside an empty list.
struct Shelf {
    Shelf() {
        line.setName("Panel_0").setVisible(false);
        for (const char* name : {"a", "b", "c"})
            line.add<Node>().setName(name);
        list.setName("ListView_1");
    }

    std::string shown() const {
        std::string names;
        for (const Node* row : list.getChildren()) {
            names += row->getName() + ":";
            // A hidden cell is written as "-", so a second row that shows just its first cell
            // reads "Panel_2:a-- ".
            for (const Node* cell : row->getChildren())
                names += cell->isVisible() ? cell->getName() : "-";
            names += " ";
        }
        return names;
    }

    Node list;
    Node line;
};

TEST_F(CellGridTest, GivesTheCellsInOrderAndHidesThoseLeftOver) {
    Shelf shelf;
    // The counts fall while the shelf stays the same, so rows of the call before must go: 4 cells
    // take two rows, 3 fill one exactly and 0 leaves none.
    for (const auto& [count, shown] : std::vector<std::pair<std::size_t, std::string>>{
             {4, "Panel_1:abc Panel_2:a-- "}, {3, "Panel_1:abc "}, {0, ""}}) {
        const std::vector<Node*> cells = fillGrid(shelf.list, shelf.line, count);
        EXPECT_EQ(shelf.shown(), shown) << count << " cells";
        ASSERT_EQ(cells.size(), count);
        // The names start again in each row: index 3 gives 3 % 3 = 0, so the fourth cell is an
        // "a".
        for (std::size_t index = 0; index < count; ++index)
            EXPECT_EQ(cells[index]->getName(), std::string(1, "abc"[index % 3]));
    }
}

TEST_F(CellGridTest, ALineWithoutCellsIsAnErrorThatNamesIt) {
    Shelf shelf;
    shelf.line.removeAllChildren();
    try {
        fillGrid(shelf.list, shelf.line, 2);
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), R"(the line "Panel_0" of the list "ListView_1" has no cells)");
    }
    // The failed call must not leave a half-made row in the list.
    EXPECT_TRUE(shelf.list.getChildren().empty());
}

} // namespace
} // namespace quillmora
