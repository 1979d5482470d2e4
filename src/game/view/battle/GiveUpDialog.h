#pragma once

#include "game/const/Dialog.h"
#include "game/view/base/DialogBase.h"
#include "game/view/comm/FlyToModel.h"

namespace quillmora {

struct TollgateRow;

/// Pauses the battle: go on, start the level again or give it up.
class GiveUpDialog final : public DialogBase {
public:
    explicit GiveUpDialog(const BattleDialogParam& param);

private:
    void onEnter() override;
    void onClosed() override;

    void again();
    void starBattle();
    void giveUp();

    const TollgateRow& level;
    std::optional<FlyToModel> flights;
};

} // namespace quillmora
