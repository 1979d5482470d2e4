#pragma once

#include "game/const/Dialog.h"
#include "game/const/Event.h"
#include "game/view/base/DialogBase.h"

namespace quillmora {

/// The growth card of an owned hero, which levels it up for runes.
class DrowthDialog final : public DialogBase {
public:
    explicit DrowthDialog(HeroParam param);

private:
    void onEnter() override;
    void updataUI();
    void showCost();
    void showGrowth();
    void playLevelUpEffect();

    void upgradeHandler();
    void upgradeHeroLv();
    void updateRaoidEscalation();
    void showBoughtLevel(const PetChange& change);

    const RoleRow* hero;
    Callback funCloseCallBack;
    /// From the first shortfall of runes on, a level bought for diamonds is shown as it comes.
    bool isHearingPurchases = false;
};

} // namespace quillmora
