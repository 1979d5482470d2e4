#pragma once

#include "game/view/sign/SignDialog.h"

namespace quillmora {

/// The sign-in of builds that also sell the whole week's rewards at once.
class SignDialogs final : public SignDialog {
public:
    SignDialogs() : SignDialog("SignDialogs.csb", "") {}

private:
    void onEnter() override;
    static void signHandlers();
    void updateAKeyReceive();
};

} // namespace quillmora
