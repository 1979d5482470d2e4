#pragma once

#include "game/const/Dialog.h"
#include "game/view/key/PrizeDialog.h"

namespace quillmora {

/// Announces a large prize of a chest, which the chest room has granted already.
class DialogItemInfo final : public PrizeDialog {
public:
    explicit DialogItemInfo(ItemInfoParam param)
        : PrizeDialog("node_item_info.csb"), param(std::move(param)) {}

private:
    void onEnter() override;
    void collect();

    ItemInfoParam param;
};

} // namespace quillmora
