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
    /// The refill is on sale while the stamina is below its limit, and the countdown runs meanwhile.
    void setEnabledButton();
    void scheduleTimeHandler();

    ActionHandle countdown;
};

} // namespace quillmora
