/*
 * Fills the row slot by slot. With two goals, slots 1 and 2 get a frame and a number, while slot 3
 * is hidden and keeps whatever it held; goals past the third are not shown.
 */
#include "game/view/comm/GoalSlots.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

namespace quillmora {

void showGoalSlots(Node& board, const Goals& goals) {
    const int count = static_cast<int>(goals.size());
    for (int slot = 1; slot <= goalSlots; ++slot) {
        auto& icon = board.child<Sprite>(fmt::format("Sprite_{}", slot));
        auto& number = board.child<Text>(fmt::format("Text_{}", slot));
        icon.setVisible(slot <= count);
        number.setVisible(slot <= count);
        if (slot <= count) {
            icon.displayFrame(goals[slot - 1].frame());
            number.setString(goals[slot - 1].num);
        }
    }
}

} // namespace quillmora
