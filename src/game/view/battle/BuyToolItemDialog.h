#pragma once

#include "game/const/Dialog.h"
#include "game/view/base/DialogBase.h"

namespace quillmora {

struct ToolShopRow;

/// Sells packs of one tool or potion for diamonds. A battle under it is paused.
class BuyToolItemDialog final : public DialogBase {
public:
    explicit BuyToolItemDialog(BuyToolItemParam param);

private:
    void onEnter() override;
    void onClosed() override;

    void setPacks(int count);
    void buy();

    BuyToolItemParam param;
    const ToolShopRow& row;
    int packs = 1;
};

} // namespace quillmora
