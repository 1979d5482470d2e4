#pragma once

#include "game/view/base/DialogBase.h"

namespace quillmora {

/// Asks whether the nickname is meant, and tells the settings dialog. Its texts are the layout's own.
class messageBox final : public DialogBase {
public:
    messageBox() : DialogBase("AlertMsgDialog.csb") {}

private:
    void onEnter() override;
    void answer(const Callback& slot);
};

} // namespace quillmora
