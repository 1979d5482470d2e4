#pragma once

#include "game/view/city/GateDialog.h"

namespace quillmora {

/// The gate that asks for a total of stars.
class TollgateStarDialog final : public GateDialog {
public:
    explicit TollgateStarDialog(const GateParam& param) : GateDialog("TollgateDialog02.csb", param) {}

private:
    void showCondition() override;
    void offerWayOut(Button& button) override;
};

} // namespace quillmora
