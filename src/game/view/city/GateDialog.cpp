/*
 * Takes a locked level from its condition to the team dialog. A level already open in the saved
 * record skips the wiring in onEnter(), and popIn() makes the same test to pass straight on. Free
 * and paid unlocking both end in unlock(), which saves the record before moving on.
 */
#include "game/view/city/GateDialog.h"

#include "game/const/Event.h"
#include "game/const/Language.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/DialogManager.h"
#include "game/manager/Global.h"
#include "game/manager/SharedManager.h"
#include "game/manager/TipsManager.h"
#include "game/util/LabelStyle.h"
#include "sdk/DPayCenter.h"

namespace quillmora {

void GateDialog::onEnter() {
    if (sharedManager().readData(param.point).isOpen)
        return;
    // Cleared on entry, so it names a level only after unlock() has run.
    global().OPEN_LOCK_ID = 0;
    showCondition();
    Color::setLableShadows(*this, {"Text_1", "Text_2", "Text_3"});
    child("Image_4").setVisible(param.isMet);
    onClick(child<Button>("closeButton"), [this] { close(); });

    auto& action = child<Button>("Button_1");
    if (param.isMet || dPayCenter().isSign)
        onClick(action.setTitleText(param.isMet ? Language::Game_Free_Unlock : Language::Buy_buyStone),
                [this] { unlockOrPay(); });
    else
        offerWayOut(action);

    // The paid route is completed here: unlockOrPay() starts the payment and changes no record
    // itself.
    addEventListener(Event::UPDATA_POINT_UNLOCK, [this] {
        TipsManager::ShowText(Language::Unlock_Success, DPayCenter::grantTipSize);
        unlock();
    });
}

void GateDialog::popIn() {
    if (sharedManager().readData(param.point).isOpen)
        passOn();
    else
        DialogBase::popIn();
}

void GateDialog::unlockOrPay() {
    // The level may have been opened for good since this dialog was.
    if (param.isMet || sharedManager().readData(param.point).isOpen)
        unlock();
    else
        dPayCenter().pay(Config::PLAY_ID301);
}

void GateDialog::unlock() {
    // The whole record is read, changed and written back, so its other fields, such as the stars,
    // survive the unlock.
    PointRecord record = sharedManager().readData(param.point);
    record.isOpen = true;
    sharedManager().saveData(param.point, record, true);
    global().OPEN_LOCK_ID = param.point;
    passOn(true);
}

void GateDialog::passOn(bool isUnlocking) {
    // The team dialog opens over this one's dimmer, so it keeps none of its own once this one closes.
    dialogManager().open(Dialog::Embattle, {.Id = param.point});
    if (isUnlocking && param.image)
        param.image->setVisible(false);
    close();
}

} // namespace quillmora
