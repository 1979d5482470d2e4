/*
 * Sells one pack described by its Offer, so a derived dialog needs to pass only other data. A tap
 * starts the payment, and its success callback records the pack as taken, announces that and
 * closes after a moment.
 */
#include "game/view/gift/FristGiftDialog.h"

#include "game/extern/WidgetEx.h"
#include "game/manager/SharedManager.h"
#include "game/util/LabelStyle.h"
#include "platform/ui/Text.h"
#include "sdk/DPayCenter.h"

namespace quillmora {

void FristGiftDialog::onEnter() {
    Color::setLableShadows(*this, {"Text_1", "Text_3"});
    if (const ShopRow* pack = dPayCenter().getShopDataById(offer.productId)) {
        child<Text>("Text_1").setString(pack->title);
        child<Text>("Text_3").setString(pack->des);
    }
    onClick(child<Control>("closeButton"), [this] { close(); });
    onClick(child<Control>("Button_1"), [this] { buy(); });
    setTintedEnabled(child<Control>("Button_1"), sharedManager().readData(Config::isNo) >= offer.leastIsNo);
}

void FristGiftDialog::buy() {
    // Touch goes off before paying, so a second tap can't start another payment. After a success
    // it stays off while the dialog lingers.
    Control& button = child<Control>("Button_1").setTouchEnabled(false);
    dPayCenter().pay(
        offer.productId, [this] { markTaken(); }, [&button] { button.setTouchEnabled(true); });
}

void FristGiftDialog::markTaken() {
    FristRecord taken = sharedManager().readData(Config::isFrist);
    // One flag is set in the whole record, which keeps the other packs' flags.
    taken.*offer.takenFlag = 1;
    sharedManager().saveData(Config::isFrist, taken, true);
    dipatchGlobalEvent(offer.takenEvent);
    closeSoon();
}

} // namespace quillmora
