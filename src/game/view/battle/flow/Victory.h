#pragma once

#include "game/view/battle/flow/GameoverToRewards.h"

namespace quillmora {

/// Leads from the win through the cheer and the bonus to the win scene, and saves the progress.
class Victory {
public:
    explicit Victory(const Battlefield& field);

private:
    void begin();
    void openNextLevel() const;
    void playWinEffect();
    void changeSceneForCollectedWin() const;
    int saveStar() const;

    const Battlefield& field;
    GameoverToRewards gameoverToRewards;
};

} // namespace quillmora
