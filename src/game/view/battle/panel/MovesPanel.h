#pragma once

#include "platform/render/Sprite.h"

namespace quillmora {

/// The counter of the moves left, with the pause button under it.
class MovesPanel final : public Node {
public:
    /// With so many moves left the counter turns yellow, and then red and restless.
    static constexpr int few = 5;
    static constexpr int veryFew = 3;

    explicit MovesPanel(int moves);

    void showSpent(int moves, bool warns);
    void showBought(int moves);
    Vector2D counterPosition() const { return child("Panel_1").worldPosition(); }

private:
    Sprite& showBackground(int moves);
    void popTo(int moves);

    ActionHandle blink;
    ActionHandle pop;
};

} // namespace quillmora
