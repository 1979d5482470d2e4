#pragma once

#include "game/const/Dialog.h"
#include "game/view/base/DialogBase.h"
#include "platform/ui/Button.h"

namespace quillmora {

/// What stands before a locked level: it shows the condition, opens the level for good when that is
/// met, and otherwise leads to where it can be met.
class GateDialog : public DialogBase {
protected:
    GateDialog(const std::string& layout, GateParam param) : DialogBase(layout), param(std::move(param)) {}

    virtual void showCondition() = 0;
    /// Makes the button lead to where the condition can be met.
    virtual void offerWayOut(Button& button) = 0;

    const GateParam param;

private:
    void onEnter() final;
    void popIn() final;
    /// Free while the condition held at the tap on the map, or once the level is open; else paid.
    void unlockOrPay();
    void unlock();
    /// To the team dialog; an unlock also takes the lock off the level's button.
    void passOn(bool isUnlocking = false);
};

} // namespace quillmora
