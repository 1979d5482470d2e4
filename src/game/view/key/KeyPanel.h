#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

/// Above the chests: the keys in hand or, without any, their price; and the button that opens all.
class KeyPanel final : public Node {
public:
    explicit KeyPanel(Callback onOpenAll);

    /// In the window: where the key in hand is shown.
    Vector2D keyFlightStart() const { return worldPosition() + Vector2D{-74, -38}; }
    /// Tells a player who has tapped a chest that a key is needed.
    void showLack();

private:
    void onEnter() override;
    void showKeys();
    void buyKeys();

    /// Fixed for the visit.
    int price;
};

} // namespace quillmora
