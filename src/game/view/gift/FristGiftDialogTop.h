#pragma once

#include "game/view/gift/GiftDialog.h"

namespace quillmora {

/// The reward for a first purchase of any kind: brushes, stones and, for whoever is in time, a hero.
class FristGiftDialogTop final : public GiftDialog {
public:
    FristGiftDialogTop() : GiftDialog("FristGiftDialogTop.csb") {}

private:
    void onEnter() override;
    void startCountdown();
    void countDown();
    void hideCountdown();
    void claim();

    /// The hero is still part of the reward. A channel without a countdown is always in time.
    bool isInTime = true;
};

} // namespace quillmora
