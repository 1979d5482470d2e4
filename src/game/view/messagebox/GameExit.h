#pragma once

#include "game/view/base/DialogBase.h"

namespace quillmora {

/// Asks whether to quit, when the host reports its back key.
class GameExit final : public DialogBase {
public:
    GameExit() : DialogBase("AlertMsgDialog.csb") {}

private:
    void onEnter() override;
};

} // namespace quillmora
