#pragma once

#include "game/const/Dialog.h"
#include "game/data/RoleData.h"
#include "game/view/base/DialogBase.h"

namespace quillmora {

/// Sells a hero that the player does not own.
class BuyPetDialog final : public DialogBase {
public:
    explicit BuyPetDialog(const HeroParam& param)
        : DialogBase("BuyPetDialog.csb"), hero(roleData().at(param.id)) {}

private:
    void onEnter() override;
    void buyPet();

    const RoleRow& hero;
};

} // namespace quillmora
