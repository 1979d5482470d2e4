#pragma once

#include "game/view/city/GateDialog.h"

namespace quillmora {

/// The gate that asks for heroes of a level.
class TollgateDialog final : public GateDialog {
public:
    explicit TollgateDialog(const GateParam& param) : GateDialog("TollgateDialog.csb", param) {}

private:
    void showCondition() override;
    void offerWayOut(Button& button) override;
};

} // namespace quillmora
