#pragma once

#include "game/const/Config.h"
#include "game/const/Event.h"
#include "game/view/gift/GiftDialog.h"

namespace quillmora {

/// A pack that can be taken once; by itself, the first gift.
class FristGiftDialog : public GiftDialog {
public:
    FristGiftDialog()
        : FristGiftDialog("FristGiftDialog.csb", {.productId = Config::PLAY_ID1008,
                                                  .leastIsNo = 1,
                                                  .takenFlag = &FristRecord::frist,
                                                  .takenEvent = Event::UPDATA_FRISTGIFT_UI}) {}

protected:
    struct Offer {
        int productId = 0;
        /// It is on sale while the saved "isNo" is at least this.
        int leastIsNo = 0;
        int FristRecord::*takenFlag = nullptr;
        EventName<> takenEvent;
    };

    FristGiftDialog(const std::string& layout, Offer offer) : GiftDialog(layout), offer(offer) {}

private:
    void onEnter() override;
    void buy();
    void markTaken();

    Offer offer;
};

} // namespace quillmora
