#pragma once

#include "game/view/base/DialogBase.h"

namespace quillmora {

/// The passed levels that still have stars to give, each a shortcut to playing it again.
class showPointDialog final : public DialogBase {
public:
    showPointDialog() : DialogBase("guankajiedian.csb") {}

private:
    void onEnter() override;
};

} // namespace quillmora
