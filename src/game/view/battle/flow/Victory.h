#pragma once

#include "game/const/Scene.h"
#include "game/view/battle/flow/GameoverToRewards.h"

namespace quillmora {

/// Leads from the win through the cheer and the bonus to the win scene, and saves the progress.
class Victory {
public:
    explicit Victory(const Battlefield& field);

private:
    void begin();
    void openNextLevel();
    void playWinEffect();
    void changeSceneForCollectedWin() const;
    /// Raises the level's saved stars, and the total with them; the caller flushes. Whether they rose.
    bool saveStar(int stars) const;
    /// The same in a flush of its own, so that a kill keeps every star that the bar has shown.
    void keepStars(int stars) const;

    const Battlefield& field;
    GameoverToRewards gameoverToRewards;
    /// The loot as it stood when the progress was saved, which was saved with it.
    Loot savedGoods;
};

} // namespace quillmora
