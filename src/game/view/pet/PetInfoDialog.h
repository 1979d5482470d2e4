#pragma once

#include "game/const/Dialog.h"
#include "game/view/base/DialogBase.h"

namespace quillmora {

/// The card of an owned hero, with its skill and its story.
class PetInfoDialog final : public DialogBase {
public:
    explicit PetInfoDialog(const HeroParam& param) : DialogBase("PetInfoDialog.csb"), id(param.id) {}

private:
    void onEnter() override;

    int id;
};

} // namespace quillmora
