/*
 * Lays out nine chests in a grid, and answers for the page as a whole by asking each chest for its
 * state. The page keeps plain pointers to chests that are its own children.
 */
#include "game/view/key/ChestPage.h"

#include "game/manager/Global.h"
#include "game/util/Display.h"

namespace quillmora {
namespace {

constexpr int side = 3;
constexpr Size cell{180, 210};
/// Of the bottom left chest, in a layout of the design width.
constexpr Vector2D firstChest{265, 300};

} // namespace

ChestPage::ChestPage(const std::function<void(Chest&)>& onTap) : Node(stageSize()) {
    addChild(display::createUI("node_key_rewardbg_base.csb")).stageCenter({0, -140});
    for (int index = 0; index < side * side; ++index) {
        const int row = index / side;
        const int column = index % side;
        // The chest doesn't exist yet when this callback is made, so it is looked up by index at
        // the tap. Index 4 is row 1, column 1: chest_5 at (445, 510), plus offSetX.
        Chest& chest = add<Chest>([this, index, onTap] { onTap(*chests[index]); });
        chest.setName(fmt::format("chest_{}", index + 1))
            .setTag(index + 1)
            .setPosition(firstChest + Vector2D{offSetX() + column * cell.width, row * cell.height});
        chests.push_back(&chest);
    }
}

Chest* ChestPage::firstFreeChest() const {
    const auto found = std::ranges::find_if(chests, &Chest::isFree);
    return found == chests.end() ? nullptr : *found;
}

// A chest that is still shaking counts as not open, so this can be false when firstFreeChest
// already returns null.
bool ChestPage::detectionBox() const {
    return std::ranges::all_of(chests, &Chest::isOpen);
}

void ChestPage::restPage() {
    for (Chest* chest : chests)
        chest->shut();
    setPosition({offSetX() - stageWidth(), 0});
}

} // namespace quillmora
