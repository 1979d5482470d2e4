#pragma once

#include "game/view/base/DialogBase.h"

namespace quillmora {

/// The star exchange: rewards for totals of stars, claimed in turn. It never takes stars away.
class StarExDialog final : public DialogBase {
public:
    StarExDialog() : DialogBase("StarExDialog.csb") {}

private:
    void onEnter() override;
    void showMilestone();
    void claim();
    void sendPrizeOff();
    void bringNextPrize();
};

} // namespace quillmora
