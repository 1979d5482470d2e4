#pragma once

#include "game/const/Config.h"
#include "game/const/Dialog.h"
#include "game/view/base/DialogBase.h"

namespace quillmora {

/// The last chance of a battle without moves: more for a relive stone or diamonds, before the time
/// runs out.
class OutOfMovesDialog final : public DialogBase {
public:
    explicit OutOfMovesDialog(BattleDialogParam param);

private:
    void onEnter() override;
    void onClosed() override;

    void showGoals();
    void updateData();
    void tick();
    void goOn();
    void fail();

    BattleDialogParam param;
    int time = Config::MOVE_FAIL_INTERVAL;
    ActionHandle countdown;
};

} // namespace quillmora
