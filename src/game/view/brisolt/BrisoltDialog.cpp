/*
 * Offers the day's remaining free videos on one button and passes a tap on to the payment centre.
 * The title and enabled state are read from the saved record on opening and again at each
 * UPDATA_BRISOLT_UI event, so the dialog keeps no count of its own.
 */
#include "game/view/brisolt/BrisoltDialog.h"

#include "game/const/Event.h"
#include "game/const/Language.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/SharedManager.h"
#include "game/util/LabelStyle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "sdk/DPayCenter.h"

namespace quillmora {

void BrisoltDialog::onEnter() {
    Color::setLableShadows(*this, {"Text_1", "Text_2", "Text_3"});
    onClick(child<Button>("closeButton"), [this] { close(); });
    onClick(child<Button>("Button_1"), [this] { watch(); });
    addEventListener(Event::UPDATA_BRISOLT_UI, [this] { showViewsLeft(); });
    showViewsLeft();
}

void BrisoltDialog::showViewsLeft() {
    const int times = sharedManager().readData(Config::Brisolt).times;
    Button& button = child<Button>("Button_1");
    button.setTitleText(times > 0 ? fmt::format("{}({})", Language::Gmae_Receive_free, times)
                                  : Language::Game_Been_Exhausted.text());
    setTintedEnabled(button, times > 0);
}

void BrisoltDialog::watch() {
    // Touch goes off before the request, so a quick second tap cannot ask for another video.
    child<Button>("Button_1").setTouchEnabled(false);
    DPayCenter::brisoltHandler();
}

} // namespace quillmora
