#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

/// One chest of the chest room. "Button_1" is the closed chest and "Button_2" the open one.
class Chest final : public Node {
public:
    explicit Chest(Callback onTap);

    /// Neither open nor about to be.
    bool isFree() const;
    bool isOpen() const { return !child("Button_1").isVisible(); }
    /// In the window: the point about which the closed chest rocks.
    Vector2D buttonPosition() const { return child("Button_1").worldPosition(); }

    /// Keeps it from being opened a second time.
    void claim();
    void shake(Callback onDone);
    void playBoxEffect();
    void shut();
};

} // namespace quillmora
