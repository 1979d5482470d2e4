/*
 * Hands its own layout and offer to the base, which does the rest. Its button needs a saved isNo
 * of 2, where the first gift is content with 1.
 */
#pragma once

#include "game/view/gift/FristGiftDialog.h"

namespace quillmora {

/// The star gift: diamonds, keys and runes, once.
class FristGiftDialogStar final : public FristGiftDialog {
public:
    FristGiftDialogStar()
        : FristGiftDialog("FristGiftDialogStar.csb", {.productId = Config::PLAY_ID300,
                                                      .leastIsNo = 2,
                                                      .takenFlag = &FristRecord::fristStar,
                                                      .takenEvent = Event::UPDATA_FRISTGIFT_UI_Star}) {}
};

} // namespace quillmora
