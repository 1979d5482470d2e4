#include "game/view/comm/GoalSlots.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

namespace quillmora {

void showGoalSlots(Node& board, const Goals& goals) {
    const int count = static_cast<int>(goals.size());
    const double pitch = board.child("Sprite_2").getPosition().x - board.child("Sprite_1").getPosition().x;
    const Vector2D shift{pitch * (goalSlots - count) / 2, 0};
    for (int slot = 1; slot <= goalSlots; ++slot) {
        auto& icon = board.child<Sprite>(fmt::format("Sprite_{}", slot));
        auto& number = board.child<Text>(fmt::format("Text_{}", slot));
        icon.setPosition(icon.getPosition() + shift).setVisible(slot <= count);
        number.setPosition(number.getPosition() + shift).setVisible(slot <= count);
        if (slot <= count) {
            icon.displayFrame(goals[slot - 1].frame());
            number.setString(goals[slot - 1].num);
        }
    }
}

} // namespace quillmora
