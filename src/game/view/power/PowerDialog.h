#pragma once

#include "game/view/base/DialogBase.h"

namespace quillmora {

/// The stamina store: refills stamina and sells a higher limit.
class PowerDialog final : public DialogBase {
public:
    PowerDialog() : DialogBase("PowerDialog.csb") {}

private:
    void onEnter() override;
    void refill();
    void raiseLimit();
    void showStamina();
    void showCountdown();

    ActionHandle countdown;
};

} // namespace quillmora
