#pragma once

#include "game/view/base/DialogBase.h"

namespace quillmora {

/// What the gift dialogs share: each lingers for a moment after its gift is taken.
class GiftDialog : public DialogBase {
protected:
    using DialogBase::DialogBase;

    void closeSoon() {
        performWithDelay([this] { close(); }, 0.5);
    }
};

} // namespace quillmora
