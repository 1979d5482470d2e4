#pragma once

#include "game/view/gift/GiftDialog.h"

namespace quillmora {

/// The pack of tools that is offered after a lost battle, any number of times.
class FristGiftDialogTool final : public GiftDialog {
public:
    FristGiftDialogTool() : GiftDialog("FristGiftDialogTool.csb") {}

private:
    void onEnter() override;
};

} // namespace quillmora
