#pragma once

#include "game/const/Dialog.h"
#include "game/view/key/PrizeDialog.h"

namespace quillmora {

/// Announces a hero that the player has just been given.
class ShowPetDialog final : public PrizeDialog {
public:
    explicit ShowPetDialog(ShowPetParam param) : PrizeDialog("ShowPetDialog.csb"), param(std::move(param)) {}

private:
    void onEnter() override;
    void initButtons();

    ShowPetParam param;
};

} // namespace quillmora
