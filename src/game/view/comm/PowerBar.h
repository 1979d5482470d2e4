#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

/// The stamina counter in the top left corner. Stamina regenerates only through a bar on screen;
/// the time that passed without one counts when the next is shown.
class PowerBar final : public Node {
public:
    PowerBar();

private:
    void onEnter() override;
    void showStamina();
    void startRegeneration();
    void regenerate();
    void stopCountdown();

    ActionHandle timer;
};

} // namespace quillmora
