#pragma once

#include "game/const/Dialog.h"
#include "game/data/RoleData.h"
#include "game/view/base/DialogBase.h"

namespace quillmora {

/// Sells a hero's next level for diamonds, when the runes fall short.
class BuyLevelDialog final : public DialogBase {
public:
    explicit BuyLevelDialog(const HeroParam& param)
        : DialogBase("BuyLevelDialog.csb"), hero(roleData().at(param.id)) {}

private:
    void onEnter() override;
    void upgradeHandler();

    const RoleRow& hero;
};

} // namespace quillmora
