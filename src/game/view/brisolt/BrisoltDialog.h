#pragma once

#include "game/view/base/DialogBase.h"

namespace quillmora {

/// Offers free diamonds for watching a video, a few times a day.
class BrisoltDialog final : public DialogBase {
public:
    BrisoltDialog() : DialogBase("BrisoltDialog.csb") {}

private:
    void onEnter() override;
    void showViewsLeft();
    void watch();
};

} // namespace quillmora
