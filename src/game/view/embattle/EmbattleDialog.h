#pragma once

#include "game/const/Dialog.h"
#include "game/view/base/DialogBase.h"

namespace quillmora {

struct TollgateRow;
struct OwnedRole;

/// Between the world map and a battle: shows the level, lets the player pick a team and starts. The
/// team is all that it saves; the battle takes the stamina.
class EmbattleDialog final : public DialogBase {
public:
    explicit EmbattleDialog(const EmbattleParam& param);

private:
    void onEnter() override;
    void initChpterPageView();
    void createItemPage(Node& page) const;
    void initPetPageView();
    void setRoleDes(const OwnedRole& hero);
    void begin();
    void starBattle();
    void closeBannerAd();
    bool isLocked() const;

    const TollgateRow& tollgate;
    /// The highest open level.
    int curPoint;
};

} // namespace quillmora
