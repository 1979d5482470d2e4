#pragma once

#include "game/const/Dialog.h"
#include "game/view/base/DialogBase.h"

namespace quillmora {

/// The shop: diamond packs on one tab, tools and potions for diamonds on the other.
class shopDialog final : public DialogBase {
public:
    explicit shopDialog(ShopParam param) : DialogBase("shopDialog.csb"), firstTab(param.num) {}

private:
    void onEnter() override;
    void showTab(ShopTab tab);
    void showWealth();
    /// The tool tab.
    void showAllItem();
    /// The diamond tab.
    void initView();
    void buyTool(int goodsId);

    ShopTab firstTab;
};

} // namespace quillmora
